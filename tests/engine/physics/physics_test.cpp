// Ray casts and box overlaps against box colliders of the running scene.
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/engine_test.h"
#include "engine/physics/box_collider.h"

namespace engine::test {
namespace {

constexpr int kDragLayer = 8;
constexpr int kCheckLayer = 9;

class PhysicsTest : public EngineTest {
  protected:
    static BoxCollider* Box(const std::string& name, Vector3 position,
                            Vector3 size = Vector3::one(), int layer = 0,
                            Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->layer(layer);
        go->transform()->position(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->size(size);
        return box;
    }

    static std::vector<std::string> Names(const std::vector<BoxCollider*>& found) {
        std::vector<std::string> names;
        for (BoxCollider* c : found) names.push_back(c->name());
        return names;
    }

    static std::vector<std::string> OverlapNames(Vector3 center, Vector3 halfExtents,
                                                 Quaternion rotation = Quaternion::identity(),
                                                 int mask = LayerMask::kEverything) {
        return Names(Physics::OverlapBox(center, halfExtents, rotation, mask));
    }

    // The name of what a straight-down ray over (x, z) hits, or "" for nothing.
    static std::string HitFromAbove(float x, float z, int mask = LayerMask::kEverything) {
        RaycastHit hit;
        if (!Physics::Raycast(Ray({x, 50.0f, z}, Vector3::down()), hit, Mathf::Infinity, mask))
            return "";
        return hit.collider->name();
    }
};

TEST_F(PhysicsTest, RayFindsTheBoxUnderItOnTheMaskedLayerOnly) {
    BoxCollider* cell = Box("cell", {2, 0, 3}, {1, 0.5f, 1}, kDragLayer);
    Box("lid", {2, 2, 3}, {1, 0.2f, 1}, kCheckLayer);  // nearer the ray's origin

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({2, 10, 3}, Vector3::down()), hit, Mathf::Infinity,
                                 LayerMask(1 << kDragLayer)));
    EXPECT_EQ(hit.collider, cell);
    EXPECT_EQ(hit.transform, cell->transform());
    EXPECT_FLOAT_EQ(hit.distance, 9.75f);
    EXPECT_EQ(hit.point, Vector3(2, 0.25f, 3));
    EXPECT_EQ(hit.normal, Vector3::up());

    // Without the mask the nearer box on the other layer wins.
    EXPECT_EQ(HitFromAbove(2, 3), "lid");
    EXPECT_EQ(HitFromAbove(2, 3, 0), "");
}

TEST_F(PhysicsTest, RayHitsTheClosestOfSeveralWhateverTheirCreationOrder) {
    // Created far to near, spread over several grid cells along the ray.
    Box("far", {0, 0, 9});
    Box("middle", {0, 0, 5});
    Box("near", {0, 0, 2.5f});
    Box("behind", {0, 0, -4});  // behind the origin: never hit

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
    EXPECT_EQ(hit.normal, Vector3::back());
}

TEST_F(PhysicsTest, OfTwoHitsAtTheSameDistanceTheEarlierCreatedWins) {
    Box("first", {0, 0, 5}, {1, 1, 1});
    Box("second", {0, 0, 5.5f}, {1, 1, 2});  // its near face is the same plane
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_EQ(hit.collider->name(), "first");
}

TEST_F(PhysicsTest, BoundedRayStopsAtItsLength) {
    Box("target", {0, 0, 10});  // near face at 9.5
    struct Case {
        float maxDistance;
        bool hits;
    } cases[] = {{9.0f, false}, {9.5f, true}, {100.0f, true}, {0.0f, false}, {-1.0f, false}};
    for (const Case& c : cases) {
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit, c.maxDistance), c.hits)
            << "maxDistance " << c.maxDistance;
    }
}

TEST_F(PhysicsTest, RayStartingInsideABoxFindsTheNextOne) {
    Box("around", {0, 0, 0}, {2, 2, 2});
    Box("ahead", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_EQ(hit.collider->name(), "ahead");
}

TEST_F(PhysicsTest, RayFindsBoxesFarApartAndAcrossALongRow) {
    // A sparse world: two boxes a long way apart.
    Box("home", {0, 0, 0});
    BoxCollider* far = Box("far", {3000, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-5, 0, 0}, Vector3::right()), hit));
    EXPECT_EQ(hit.collider->name(), "home");
    ASSERT_TRUE(Physics::Raycast(Ray({5, 0, 0}, Vector3::right()), hit));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(Physics::Raycast(Ray({5000, 0, 0}, Vector3::left()), hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_FLOAT_EQ(hit.distance, 1999.5f);

    // A dense row on a slant: the ray must walk many cells to its target.
    for (int i = 1; i <= 40; ++i)
        Box("row" + std::to_string(i), {0, 5.0f + i, 3.0f * i}, {0.5f, 0.5f, 0.5f});
    const Vector3 from(0.0f, 6.0f, 3.0f), to(0.0f, 45.0f, 120.0f);
    ASSERT_TRUE(Physics::Raycast(Ray(from + (to - from) * 0.99f, from - to), hit));
    EXPECT_EQ(hit.collider->name(), "row39");
}

TEST_F(PhysicsTest, RaysThatAreNotFiniteFindNothing) {
    Box("box", {0, 0, 0}, {4, 4, 4});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Ray rays[] = {Ray({nan, 10, 0}, Vector3::down()), Ray({0, 10, 0}, {0, nan, 0}),
                        Ray({0, Mathf::Infinity, 0}, Vector3::down()),
                        Ray({0, 10, 0}, Vector3::zero())};
    for (const Ray& ray : rays) {
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(ray, hit)) << ray;
        EXPECT_EQ(hit.collider, nullptr);
    }
    EXPECT_TRUE(OverlapNames({nan, 0, 0}, {1, 1, 1}).empty());
    EXPECT_TRUE(OverlapNames({0, 0, 0}, {nan, 1, 1}).empty());
    // Far from everything, a ray that does pass the box still finds it.
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray({0, 1e30f, 0}, Vector3::down()), hit));
}

TEST_F(PhysicsTest, AColliderTooLargeForTheGridIsStillFound) {
    Box("ground", {0, -1, 0}, {5000, 1, 5000});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({1234, 10, -987}, Vector3::down()), hit));
    EXPECT_EQ(hit.collider->name(), "ground");
    EXPECT_EQ(OverlapNames({-2000, -1, 2000}, {0.1f, 0.1f, 0.1f}),
              std::vector<std::string>{"ground"});
}

// Every way a collider leaves the running world hides it from both queries.
TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreNotFound) {
    struct Case {
        const char* what;
        std::function<void(BoxCollider*)> hide;
        std::function<void(BoxCollider*)> show;  // empty when there is no way back
    } cases[] = {
        {"component disabled", [](BoxCollider* c) { c->enabled(false); },
         [](BoxCollider* c) { c->enabled(true); }},
        {"object inactive", [](BoxCollider* c) { c->gameObject()->SetActive(false); },
         [](BoxCollider* c) { c->gameObject()->SetActive(true); }},
        {"parent inactive",
         [](BoxCollider* c) { c->transform()->parent()->gameObject()->SetActive(false); },
         [](BoxCollider* c) { c->transform()->parent()->gameObject()->SetActive(true); }},
        {"object destroyed at the end of the frame",
         [](BoxCollider* c) {
             Object::Destroy(c->gameObject());
             Frames(1);
         },
         {}},
        {"collider destroyed at once", [](BoxCollider* c) { Object::DestroyImmediate(c); }, {}},
        {"parent destroyed at once",
         [](BoxCollider* c) { Object::DestroyImmediate(c->transform()->parent()->gameObject()); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        GameObject* parent = GameObject::Create("parent");
        BoxCollider* box = Box("box", {4, 0, 4}, Vector3::one(), 0, parent->transform());
        Box("other", {-4, 0, -4});
        ASSERT_EQ(HitFromAbove(4, 4), "box");

        c.hide(box);
        EXPECT_EQ(HitFromAbove(4, 4), "");
        EXPECT_TRUE(OverlapNames({4, 0, 4}, {0.1f, 0.1f, 0.1f}).empty());
        EXPECT_EQ(OverlapNames({0, 0, 0}, {10, 10, 10}), std::vector<std::string>{"other"});
        if (c.show) {
            c.show(box);
            EXPECT_EQ(HitFromAbove(4, 4), "box");
            EXPECT_EQ(OverlapNames({4, 0, 4}, {0.1f, 0.1f, 0.1f}), std::vector<std::string>{"box"});
        }
    }
}

TEST_F(PhysicsTest, AColliderAddedWhileInactiveIsFoundOnceActivated) {
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    Box("late", {0, 0, 0}, Vector3::one(), 0, holder->transform());
    EXPECT_EQ(HitFromAbove(0, 0), "");
    holder->SetActive(true);
    EXPECT_EQ(HitFromAbove(0, 0), "late");
}

TEST_F(PhysicsTest, OverlapListsCollidersInCreationOrder) {
    // Created in an order unrelated to position, in several grid cells.
    Box("c", {1.4f, 0, 0}, {2, 1, 1});
    Box("a", {-1.2f, 0, 0.3f}, {2, 1, 1});
    Box("d", {0, 0, 0});
    BoxCollider* b = Box("b", {0.2f, 0.4f, -0.8f}, {1, 1, 2});
    Box("away", {5, 0, 0});
    const std::vector<std::string> expected{"c", "a", "d", "b"};
    EXPECT_EQ(OverlapNames({0, 0, 0}, {0.5f, 0.5f, 0.5f}), expected);

    // Enabling again, moving and re-parenting change nothing in the order.
    b->enabled(false);
    b->enabled(true);
    b->transform()->position({0.1f, 0.3f, -0.7f});
    Frames(1);
    EXPECT_EQ(OverlapNames({0, 0, 0}, {0.5f, 0.5f, 0.5f}), expected);
}

TEST_F(PhysicsTest, OverlapHonoursTheLayerMask) {
    Box("drag", {0, 0, 0}, Vector3::one(), kDragLayer);
    Box("check", {0, 0, 0}, {1, 0.1f, 1}, kCheckLayer);
    Box("plain", {0, 0, 0});
    EXPECT_EQ(OverlapNames({0, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(), 1 << kCheckLayer),
              std::vector<std::string>{"check"});
    EXPECT_EQ(OverlapNames({0, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(),
                           (1 << kCheckLayer) | (1 << kDragLayer)),
              (std::vector<std::string>{"drag", "check"}));
}

TEST_F(PhysicsTest, ALayerChangeIsSeenByTheNextQuery) {
    BoxCollider* box = Box("box", {0, 0, 0}, Vector3::one(), kDragLayer);
    EXPECT_EQ(HitFromAbove(0, 0, 1 << kDragLayer), "box");
    box->gameObject()->layer(kCheckLayer);
    EXPECT_EQ(HitFromAbove(0, 0, 1 << kDragLayer), "");
    EXPECT_EQ(HitFromAbove(0, 0, 1 << kCheckLayer), "box");
    box->gameObject()->layer(40);  // no such layer: in no mask
    EXPECT_EQ(HitFromAbove(0, 0), "");
}

TEST_F(PhysicsTest, TouchingBoxesOverlapAndNeighbouringCellsDoNot) {
    // A board of touching 1x1 check colliders: the small per-cell query finds only its own.
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z)
            Box(std::to_string(x) + std::to_string(z), {float(x), 0, float(z)}, {1, 0.1f, 1});
    EXPECT_EQ(OverlapNames({1, 0, 1}, {0.1f, 0.1f, 0.1f}), std::vector<std::string>{"11"});
    EXPECT_EQ(OverlapNames({2, 0, 0}, {0.1f, 0.1f, 0.1f}), std::vector<std::string>{"20"});
    // A query whose face lies on the cells' shared edge touches both.
    EXPECT_EQ(OverlapNames({0.4f, 0, 0}, {0.1f, 0.1f, 0.1f}),
              (std::vector<std::string>{"00", "10"}));
}

TEST_F(PhysicsTest, RotatedBoxesOverlapByTheirTrueShape) {
    // A 2x2 square turned 45 degrees about y: a diamond reaching 1.414 along x and z.
    BoxCollider* diamond = Box("diamond", {0, 0, 0}, {2, 1, 2});
    diamond->transform()->rotation(Quaternion::Euler(0, 45, 0));
    const Vector3 small(0.05f, 0.05f, 0.05f);
    EXPECT_EQ(OverlapNames({1.3f, 0, 0}, small), std::vector<std::string>{"diamond"});  // tip
    EXPECT_TRUE(OverlapNames({0.9f, 0, 0.9f}, small).empty());  // corner of the unturned square

    // A turned query box against an upright one: a thin bar reaches the box only when turned.
    Box("target", {3, 0, 3});
    const Vector3 bar(2.5f, 0.1f, 0.1f);
    EXPECT_EQ(OverlapNames({1, 0, 1}, bar, Quaternion::Euler(0, -45, 0)),
              (std::vector<std::string>{"diamond", "target"}));
    // Turned the other way its bounds still reach both, its shape neither.
    EXPECT_TRUE(OverlapNames({1, 0, 1}, bar, Quaternion::Euler(0, 45, 0)).empty());

    // Ray casts see the turned shape too, with the turned face's normal.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-5, 0, 0.3f}, Vector3::right()), hit));
    EXPECT_EQ(hit.collider, diamond);
    EXPECT_NEAR(hit.distance, 5.3f - std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(hit.normal.z, std::sqrt(0.5f), 1e-6f);
}

TEST_F(PhysicsTest, TheIndexFollowsTransformsAndShapeChanges) {
    GameObject* block = GameObject::Create("block");
    BoxCollider* cell = Box("cell", {0, 0, 0}, Vector3::one(), 0, block->transform());
    EXPECT_EQ(HitFromAbove(0, 0), "cell");

    cell->transform()->position({6, 0, 2});
    EXPECT_EQ(HitFromAbove(0, 0), "");
    EXPECT_EQ(HitFromAbove(6, 2), "cell");

    // Moving the parent moves the child's collider; several moves before one query count once.
    block->transform()->position({1, 0, 0});
    block->transform()->position({-3, 0, 0});
    EXPECT_EQ(HitFromAbove(6, 2), "");
    EXPECT_EQ(HitFromAbove(3, 2), "cell");
    EXPECT_EQ(OverlapNames({3, 0, 2}, {0.1f, 0.1f, 0.1f}), std::vector<std::string>{"cell"});

    // Scale and the collider's own centre and size: the cell now lies at world x
    // -3 + 4 * 6 = 21 and is 4 wide.
    block->transform()->localScale({4, 1, 1});
    EXPECT_EQ(HitFromAbove(3, 2), "");
    EXPECT_EQ(HitFromAbove(22.8f, 2), "cell");
    cell->center({0, 0, 3});
    EXPECT_EQ(HitFromAbove(22.8f, 2), "");
    EXPECT_EQ(HitFromAbove(22.8f, 5), "cell");
    cell->size({1, 1, 0.2f});
    EXPECT_EQ(HitFromAbove(22.8f, 5.3f), "");
    EXPECT_EQ(HitFromAbove(22.8f, 5.05f), "cell");

    // Re-parenting to a new place.
    GameObject* other = GameObject::Create("other");
    other->transform()->position({-20, 0, -20});
    cell->transform()->SetParent(other->transform(), false);  // keeps local (6, 0, 2)
    EXPECT_EQ(HitFromAbove(22.8f, 5.05f), "");
    EXPECT_EQ(HitFromAbove(-14, -15), "cell");
}

}  // namespace
}  // namespace engine::test
