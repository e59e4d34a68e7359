/*
 * Registers the placement-only level object with the engine under its dotted name.
 */
#include "lib/serialisation/base_obj_spawn_game_play.h"

#include "engine/core/component_registry.h"

ENGINE_REGISTER_COMPONENT(Wyx::Plugin::BaseObjSpawnGamePlay, "Wyx.Plugin.BaseObjSpawnGamePlay",
                          "lib")
