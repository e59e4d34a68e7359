#pragma once

#include <string>

namespace Wyx::Plugin {

// The record of an object's main component; `nameId` names the object template it is a copy of.
struct ObjSpawnInfo {
    std::string nameId;

    template <class V>
    void Visit(V& v) {
        v("nameId", nameId);
    }
};

}  // namespace Wyx::Plugin
