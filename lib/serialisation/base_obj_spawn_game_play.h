#pragma once

#include "lib/serialisation/base_obj_spawn.h"
#include "lib/serialisation/base_obj_spawn_info.h"

namespace Wyx::Plugin {

// A placed level object with no behaviour beyond its placement (decoration, markers).
class BaseObjSpawnGamePlay : public BaseObjSpawn<BaseObjSpawnInfo> {
    ENGINE_COMPONENT(BaseObjSpawnGamePlay)
};

}  // namespace Wyx::Plugin
