#pragma once

#include "lib/serialisation/base_obj_spawn_info.h"

// The record of a customer figure: its placement, the content id whose colours it wears and
// a flag that callers may store.
struct StickMoveInfo : Wyx::Plugin::BaseObjSpawnInfo {
    int IdType = 0;
    bool isCanMove = false;

    // Picks the constructor that copies only what the figure itself stores.
    struct FigureFieldsOnly {};

    StickMoveInfo() = default;
    StickMoveInfo(const StickMoveInfo&) = default;
    StickMoveInfo& operator=(const StickMoveInfo&) = default;
    // The content id and the flag of `other`; placement and name id keep their defaults.
    StickMoveInfo(const StickMoveInfo& other, FigureFieldsOnly)
        : IdType(other.IdType), isCanMove(other.isCanMove) {}

    // A new record with this one's content id and flag (see above).
    StickMoveInfo Clone() const { return StickMoveInfo(*this, FigureFieldsOnly{}); }

    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("IdType", IdType);
        v("isCanMove", isCanMove);
    }
};
