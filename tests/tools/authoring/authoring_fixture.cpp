/*
 * Registers the test's box component, so templates can name its type.
 */
#include "authoring/authoring_fixture.h"

#include "engine/core/component_registry.h"

ENGINE_REGISTER_COMPONENT(authoring_test::AuthoringTestBox, "Authoring.Tests.Box", "tools")
