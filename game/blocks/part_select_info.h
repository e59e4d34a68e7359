#pragma once

#include "game/blocks/part_info.h"

// The record of the board container; it adds nothing to a container's record.
struct PartSelectInfo : PartInfo {
    template <class V>
    void Visit(V& v) {
        PartInfo::Visit(v);
    }
};
