#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine_test.h"

namespace engine::test {
namespace {

using Change = DrawList::Change;
using Events = std::vector<std::pair<Renderer*, Change>>;

// A drawer's view: the draw list tracked from a fresh world on.
class DrawListTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DrawList::Track(true);
    }
    void TearDown() override {
        DrawList::Track(false);
        EngineTest::TearDown();
    }
    static MeshRenderer* Make(const char* name, Transform* parent = nullptr) {
        auto* r = GameObject::Create(name, parent)->AddComponent<MeshRenderer>();
        r->mesh(Mesh::Primitive("Cube"));
        return r;
    }
    static Events Take() {
        Events out;
        for (const DrawList::Event& e : DrawList::TakeChanges()) out.emplace_back(e.renderer, e.change);
        return out;
    }
    static bool Listed(const Renderer* r) {
        const auto& list = DrawList::renderers();
        return std::find(list.begin(), list.end(), r) != list.end();
    }
};

TEST_F(DrawListTest, FollowsRenderersCreatedMovedDisabledAndDestroyedMidLevel) {
    GameObject* board = GameObject::Create("Board");
    MeshRenderer* tile = Make("Tile", board->transform());
    MeshRenderer* cup = Make("Cup", board->transform());
    Frames(1);
    EXPECT_EQ(Take(), (Events{{tile, Change::Joined}, {cup, Change::Joined}}));
    EXPECT_EQ(DrawList::renderers().size(), 2u);

    // Nothing happened: nothing to report, and the list is unchanged.
    Frames(3);
    EXPECT_TRUE(Take().empty());

    // Moving a parent moves what is below it; several moves are one change.
    board->transform()->position({1, 0, 0});
    tile->transform()->localScale({2, 1, 2});
    Frames(1);
    EXPECT_EQ(Take(), (Events{{tile, Change::Changed}, {cup, Change::Changed}}));
    // Once taken, the next move is reported again.
    cup->transform()->localPosition({0, 1, 0});
    EXPECT_EQ(Take(), (Events{{cup, Change::Changed}}));

    // Switched off, on an inactive object, or destroyed: out of the list.
    cup->enabled(false);
    EXPECT_FALSE(Listed(cup));
    EXPECT_EQ(Take(), (Events{{cup, Change::Left}}));
    cup->enabled(true);
    EXPECT_EQ(Take(), (Events{{cup, Change::Joined}}));
    cup->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Events{{cup, Change::Left}}));
    cup->gameObject()->SetActive(true);
    Take();

    Object::Destroy(tile->gameObject());
    EXPECT_TRUE(Listed(tile)) << "Destroy takes effect at the end of the frame";
    Frames(1);
    EXPECT_EQ(Take(), (Events{{tile, Change::Left}}));
    EXPECT_EQ(DrawList::renderers(), (std::vector<Renderer*>{cup}));

    // Another mesh or other materials count as a change too.
    cup->mesh(Mesh::Primitive("Sphere"));
    cup->sharedMaterials({});
    EXPECT_EQ(Take(), (Events{{cup, Change::Changed}}));
}

TEST_F(DrawListTest, ARendererThatCameAndWentUnseenIsNotReported) {
    MeshRenderer* kept = Make("Kept");
    Take();
    kept->transform()->position({0, 2, 0});
    MeshRenderer* brief = Make("Brief");
    brief->transform()->position({3, 0, 0});
    Object::DestroyImmediate(brief->gameObject());
    // A moved renderer that then leaves is reported as leaving only.
    Object::DestroyImmediate(kept->gameObject());
    EXPECT_EQ(Take(), (Events{{kept, Change::Left}}));
    EXPECT_TRUE(DrawList::renderers().empty());
}

TEST_F(DrawListTest, ColourChangesOfAnyMaterialAreCounted) {
    auto material = std::make_shared<Material>();
    const auto before = DrawList::colorVersion();
    material->color(Color::red());
    EXPECT_GT(DrawList::colorVersion(), before);
}

TEST_F(DrawListTest, UntrackedTheListIsKeptButNoEventsAreNoted) {
    DrawList::Track(false);
    MeshRenderer* r = Make("R");
    r->transform()->position({1, 1, 1});
    EXPECT_TRUE(Listed(r));
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine::test
