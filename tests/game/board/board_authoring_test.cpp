/*
 * Lays out boards the way a level author does and follows what happens to them: naming, centring,
 * linking, deletion, and a round trip through JSON. A board starts empty, gets a MapSize and then
 * CreateMap; links and open gates are worked out by ReConnect. Cells made this way report their
 * destruction to the board, which relinks itself, whereas DestroyThis stays silent.
 */
#include <string>

#include "game/blocks/board_fixture.h"

namespace {

// Boards laid out by the level author: a fresh rectangle of cells that report their own
// destruction back to the board.
class BoardAuthoringTest : public BoardFixture {
  protected:
    // The size has to be written before CreateMap, which reads it; BuildBoard's own size of 0 x 0
    // only supplies a board without cells.
    PartSelect* FreshBoard(engine::Vector2Int mapSize) {
        auto board = BuildBoard({0, 0}, {});
        board->ItemInfo().MapSize = mapSize;
        board->CreateMap();
        return board;
    }
};

TEST_F(BoardAuthoringTest, CreateMapLaysOutANamedCentredRectangle) {
    PartSelect* board = FreshBoard({3, 2});
    ASSERT_EQ(board->LQuad().size(), 6u);
    board->ReConnect();

    Quad* middle = board->QuadMatrix().At(1, 0).get();
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->name(), "Quad1_0");
    EXPECT_EQ(board->LQuad()[5]->name(), "Quad2_1");
    // Cells are one unit apart and centred on the board: for size 3 x 2, x is 0 - 2/2 = -1 and z
    // is 0 - 1/2 = -0.5. The last cell (2, 1) mirrors that.
    EXPECT_EQ(board->LQuad()[0]->transform()->localPosition(), engine::Vector3(-1.0f, 0.0f, -0.5f));
    EXPECT_EQ(board->LQuad()[5]->transform()->localPosition(), engine::Vector3(1.0f, 0.0f, 0.5f));
    IQuadMap* cell = middle->quadBase();
    EXPECT_TRUE(cell->GetQuadConnect(TypeDirQuad::Left));
    EXPECT_TRUE(cell->GetQuadConnect(TypeDirQuad::Right));
    EXPECT_TRUE(cell->GetQuadConnect(TypeDirQuad::Top));
    EXPECT_FALSE(cell->GetQuadConnect(TypeDirQuad::Bottom));
}

TEST_F(BoardAuthoringTest, EmptySizeRemovesEveryCell) {
    PartSelect* board = FreshBoard({2, 2});
    // One zero side is enough to make the board empty, and the four cells of the earlier layout
    // must go as well.
    board->ItemInfo().MapSize = {0, 3};
    board->CreateMap();
    EXPECT_TRUE(board->LQuad().empty());
}

TEST_F(BoardAuthoringTest, DestroyingALaidOutCellRelinksTheBoardAndOpensAGate) {
    PartSelect* board = FreshBoard({2, 1});
    Quad* left = board->LQuad()[0].get();
    // The gate faces the neighbouring cell, so it stays closed for content 2 as long as that
    // neighbour exists.
    left->GetComponent<QuadMap>()->ItemInfo().lGateOut.push_back({TypeDirQuad::Right, 2});
    board->ReConnect();
    GateOut gate;
    ASSERT_FALSE(left->quadBase()->GetDirOut(gate, 2));

    // No ReConnect follows: the destroyed cell's report alone must shorten the list and open the
    // gate.
    engine::Object::DestroyImmediate(board->LQuad()[1]->gameObject());

    EXPECT_EQ(board->LQuad().size(), 1u);
    EXPECT_TRUE(left->quadBase()->GetDirOut(gate, 2));
    EXPECT_TRUE(left->transform()->Find("BorderR/Gate")->gameObject()->activeSelf());
}

TEST_F(BoardAuthoringTest, DestroyThisLeavesTheBoardUntold) {
    PartSelect* board = FreshBoard({2, 1});
    board->LQuad()[1]->quadBase()->DestroyThis();
    // The list keeps its two entries, but the second is now an empty reference, so code walking
    // LQuad must test an entry before using it.
    EXPECT_EQ(board->LQuad().size(), 2u);
    EXPECT_FALSE(board->LQuad()[1]);
}

TEST_F(BoardAuthoringTest, SavedCellsComeBackAtTheirPositionsNamedByGridPosition) {
    PartSelect* board = FreshBoard({3, 1});
    const std::string saved = board->ToJson();

    auto made = Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(
        nlohmann::ordered_json::array(
            {nlohmann::ordered_json::array({{{"Info0", nlohmann::ordered_json::parse(saved)}}})}),
        level_);
    ASSERT_EQ(made.size(), 1u);
    auto* copy = made[0]->GetComponent<PartSelect>();
    ASSERT_EQ(copy->LQuad().size(), 3u);
    // Loaded cells are named with a space and a dash, unlike the "Quad2_0" form that CreateMap
    // gives.
    EXPECT_EQ(copy->LQuad()[2]->name(), "Quad 2-0");
    EXPECT_EQ(copy->LQuad()[2]->transform()->localPosition(), engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(copy->QuadMatrix().At(2, 0).get(), copy->LQuad()[2].get());
}

TEST_F(BoardAuthoringTest, LShapedBlockLinksByGridPosition) {
    BuildBoard({2, 2}, Rectangle(2, 2));
    PartDrag* block = BuildBlock({{0, 0, 0}, {1, 0, 1}, {0, 1, 2}});
    ASSERT_EQ(block->LQuad().size(), 3u);
    // The cell at (0, 0) touches both others. Those two lie diagonally to each other, so each has
    // only the one link.
    EXPECT_EQ(block->LQuad()[0]->quadBase()->LQuadConnect().size(), 2u);
    EXPECT_EQ(block->LQuad()[1]->quadBase()->LQuadConnect().size(), 1u);
    EXPECT_EQ(block->LQuad()[2]->quadBase()->LQuadConnect().size(), 1u);
    EXPECT_FALSE(block->QuadMatrix().At(1, 1));
}

}  // namespace
