/*
 * Exercises Transform through objects made in the test world: Euler angles and their read-back,
 * world placement worked out through parents, reparenting, child order and path lookup. Expected
 * positions follow axes where y is up and z is forward, and a child's point is scaled, then
 * turned, then moved by its parent. EngineTest resets the engine around each test, so the objects
 * are not deleted here.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine_test.h"

namespace engine::test {
namespace {

// The default tolerance absorbs the rounding of sines and cosines in the rotations.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, QuarterTurnAboutYReadsBackAsZeroNinetyZero) {
    auto* t = GameObject::Create("t")->transform();
    t->localEulerAngles(Vector3(0, 90, 0));
    ExpectNear(t->localEulerAngles(), Vector3(0, 90, 0));
    ExpectNear(t->forward(), Vector3(1, 0, 0));
    // Angles read back in the range from 0 up to 360, so -90 returns as 270.
    t->localEulerAngles(Vector3(0, -90, 0));
    ExpectNear(t->localEulerAngles(), Vector3(0, 270, 0));
}

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    auto* parent = GameObject::Create("p")->transform();
    auto* child = GameObject::Create("c", parent)->transform();
    parent->position(Vector3(10, 0, 0));
    parent->localEulerAngles(Vector3(0, 90, 0));
    parent->localScale(Vector3(2, 2, 2));
    child->localPosition(Vector3(0, 0, 1));
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by (10, 0, 0),
    // giving (12, 0, 0).
    ExpectNear(child->position(), Vector3(12, 0, 0));
    ExpectNear(child->lossyScale(), Vector3(2, 2, 2));
    ExpectNear(child->eulerAngles(), Vector3(0, 90, 0));
    child->position(Vector3(10, 4, 0));
    // Setting a world position runs the steps backwards: the offset from the parent is (0, 4, 0),
    // a turn about y leaves it alone, and halving for the scale gives (0, 2, 0).
    ExpectNear(child->localPosition(), Vector3(0, 2, 0));
    ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());
}

TEST_F(TransformTest, SetParentKeepsOrDropsWorldPlacement) {
    auto* parent = GameObject::Create("p")->transform();
    parent->position(Vector3(5, 0, 0));
    parent->localEulerAngles(Vector3(0, 90, 0));
    auto* kept = GameObject::Create("kept")->transform();
    auto* dropped = GameObject::Create("dropped")->transform();
    kept->position(Vector3(1, 2, 3));
    dropped->position(Vector3(1, 2, 3));

    // With true, the local values are recomputed to hold the world placement; with false, the old
    // local values are kept and now count from the parent.
    kept->SetParent(parent, true);
    dropped->SetParent(parent, false);
    ExpectNear(kept->position(), Vector3(1, 2, 3));
    ExpectNear(kept->eulerAngles(), Vector3(0, 0, 0));
    ExpectNear(dropped->localPosition(), Vector3(1, 2, 3));
    // A quarter turn about y maps (x, y, z) to (z, y, -x), so (1, 2, 3) becomes (3, 2, -1) before
    // the parent's 5 is added.
    ExpectNear(dropped->position(), Vector3(5 + 3, 2, -1));

    parent->position(Vector3(0, 0, 0));  // children follow a moved parent
    ExpectNear(dropped->position(), Vector3(3, 2, -1));
}

TEST_F(TransformTest, ChildOrderFindAndCycles) {
    auto* root = GameObject::Create("root")->transform();
    auto* border = GameObject::Create("Border", root)->transform();
    auto* l = GameObject::Create("L", border)->transform();
    auto* r = GameObject::Create("R", border)->transform();
    EXPECT_EQ(root->Find("Border/R"), r);
    EXPECT_EQ(root->Find("Border/X"), nullptr);
    // The scene's path starts with the root object's own name, while Transform::Find starts below
    // the transform it is called on.
    EXPECT_EQ(Scene::active().Find("root/Border/L")->transform(), l);
    r->SetAsFirstSibling();
    EXPECT_EQ(border->GetChild(0), r);
    EXPECT_EQ(l->GetSiblingIndex(), 1);
    EXPECT_THROW(border->GetChild(2), std::out_of_range);
    // l is a grandchild of root, so this would make root its own ancestor; it is refused with an
    // exception.
    EXPECT_THROW(root->SetParent(l), std::invalid_argument);
}

TEST_F(TransformTest, ReparentingIntoInactiveParentDisables) {
    // The record lives as long as the process, so entries from earlier tests are dropped first.
    Calls().clear();
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* go = GameObject::Create("r");
    go->AddComponent<Recorder>();
    go->transform()->SetParent(off->transform());
    // The object was active itself; only the new parent is off. Recorder has no tag here, so the
    // entry carries the object's name.
    EXPECT_EQ(Calls().back(), "r:OnDisable");
}

}  // namespace
}  // namespace engine::test
