/*
 * Registers one of two otherwise alike components under a full name and a library, then checks
 * that both forms of lookup return the same entry and that the entry's create makes the right
 * type. Unregistered has no registration, which gives the lookups a real type to miss.
 */
#include "engine/core/component_registry.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"

namespace engine {
namespace {

class Registered final : public Component {
    ENGINE_COMPONENT(Registered)
};
class Unregistered final : public Component {
    ENGINE_COMPONENT(Unregistered)
};

}  // namespace
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Registered, "Tests.Core.Registered", "tests")

namespace engine {
namespace {

TEST(ComponentRegistryTest, FindsByTypeNameOrByLibraryAndFullName) {
    const auto* byName = ComponentRegistry::Find("Registered");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName, ComponentRegistry::Find("tests", "Tests.Core.Registered"));
    EXPECT_EQ(byName->create()->TypeName(), "Registered");

    EXPECT_FALSE(ComponentRegistry::Find("Unregistered"));
    EXPECT_FALSE(ComponentRegistry::Find("game", "Tests.Core.Registered")) << "another library";
    EXPECT_FALSE(ComponentRegistry::Find("tests", "Registered")) << "the short name is no full name";
}

TEST(ComponentRegistryTest, ASecondTypeOfTheSameNameIsRefused) {
    // The full name is new, so the repeated type name Registered is what clashes, and the refused
    // entry must not be findable afterwards.
    EXPECT_FALSE(ComponentRegistry::Register<Registered>("Tests.Other.Registered", "tests"));
    EXPECT_FALSE(ComponentRegistry::Find("tests", "Tests.Other.Registered"));
}

}  // namespace
}  // namespace engine
