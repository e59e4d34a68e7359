/*
 * Registers six component types of the header under string names, so that they can be looked up by
 * name; TestUnlisted has no line here, which keeps it unregistered.
 */
#include "lib/serialisation/spawn_test_components.h"

#include "engine/core/component_registry.h"

ENGINE_REGISTER_COMPONENT(spawn_test::TestCounter, "Wyx.Plugin.Tests.Counter", "lib")
ENGINE_REGISTER_COMPONENT(spawn_test::TestSpin, "Wyx.Plugin.Tests.Spin", "lib")
ENGINE_REGISTER_COMPONENT(spawn_test::TestGlow, "Wyx.Plugin.Tests.Glow", "lib")
ENGINE_REGISTER_COMPONENT(spawn_test::TestPlain, "Wyx.Plugin.Tests.Plain", "lib")
ENGINE_REGISTER_COMPONENT(spawn_test::TestNest, "Wyx.Plugin.Tests.Nest", "lib")
ENGINE_REGISTER_COMPONENT(spawn_test::TestSelfDestroy, "Wyx.Plugin.Tests.SelfDestroy", "lib")
