#pragma once

#include "engine/math/vector3.h"
#include "lib/serialisation/obj_spawn_info.h"

namespace Wyx::Plugin {

// A placed object: its local position, Euler angles in degrees ("Roatate" is the stored key)
// and scale.
struct BaseObjSpawnInfo : ObjSpawnInfo {
    engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    engine::Vector3 Roatate{0.0f, 0.0f, 0.0f};
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};

    template <class V>
    void Visit(V& v) {
        ObjSpawnInfo::Visit(v);
        v("Position", Position);
        v("Roatate", Roatate);
        v("Scale", Scale);
    }
};

}  // namespace Wyx::Plugin
