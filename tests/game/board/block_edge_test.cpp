/*
 * Checks how the cells of a draggable block draw their sides: a side piece shows its Edge where
 * the block ends and its Seam where a linked cell follows. One test sets a single side piece
 * directly, while the others build a board, put a block on it and read the cells' child objects by
 * path. The last test feeds an edited block record through the JSON reader and looks at the
 * content ids and cups that result.
 */
#include <string>

#include "game/blocks/board_fixture.h"

namespace {

// The edge decoration of block cells: outer edge where the block ends, seam where it goes on.
class BlockEdgeTest : public BoardFixture {
  protected:
    // The path must exist in the cell's template, because the result of Find is used without a
    // null check.
    static bool Shown(const engine::Ref<Quad>& cell, const std::string& path) {
        return cell->transform()->Find(path)->gameObject()->activeSelf();
    }
};

TEST_F(BlockEdgeTest, SidePieceShowsEdgeOrSeam) {
    auto cellTemplate = engine::ObjectTemplate::Load("ObjCreateLevel/QuadDrag");
    auto* cell = engine::Instantiate(*cellTemplate, level_);
    auto* side = cell->transform()->Find("All/BorderL")->GetComponent<BorderQuad>();

    // Only the last argument differs between the two calls: false shows the seam, true the edge,
    // and neither call hides the side piece itself.
    side->Init(0, true, false);
    EXPECT_FALSE(cell->transform()->Find("All/BorderL/Edge")->gameObject()->activeSelf());
    EXPECT_TRUE(cell->transform()->Find("All/BorderL/Seam")->gameObject()->activeSelf());
    side->Init(0, true, true);
    EXPECT_TRUE(cell->transform()->Find("All/BorderL/Edge")->gameObject()->activeSelf());
    EXPECT_FALSE(cell->transform()->Find("All/BorderL/Seam")->gameObject()->activeSelf());
    EXPECT_TRUE(side->gameObject()->activeSelf());
}

TEST_F(BlockEdgeTest, SquareBlockShowsSeamsInsideEdgesOutsideAndOuterCorners) {
    BuildBoard({2, 2}, Rectangle(2, 2));
    // Each triple is grid x, grid y and content id. LQuad keeps this order, so entry 0 is the cell
    // at (0, 0), with neighbours to its right and above.
    PartDrag* block = BuildBlock({{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}});
    const engine::Ref<Quad> lowerLeft = block->LQuad()[0];

    EXPECT_TRUE(Shown(lowerLeft, "All/BorderL/Edge"));
    EXPECT_TRUE(Shown(lowerLeft, "All/BorderR/Seam"));
    EXPECT_FALSE(Shown(lowerLeft, "All/BorderR/Edge"));
    EXPECT_TRUE(Shown(lowerLeft, "All/BorderT/Seam"));
    EXPECT_TRUE(Shown(lowerLeft, "All/CornerLB"));
    EXPECT_FALSE(Shown(lowerLeft, "All/CornerTR"));
    // Neighbours above and to the right: the top side's end towards them is off.
    EXPECT_FALSE(Shown(lowerLeft, "All/BorderT/End1"));
    EXPECT_TRUE(Shown(lowerLeft, "All/BorderT/End2"));
}

TEST_F(BlockEdgeTest, DroppingALinkRestoresTheEdgeOnThatSide) {
    BuildBoard({2, 1}, Rectangle(2, 1));
    PartDrag* block = BuildBlock({{0, 0, 0}, {1, 0, 1}});
    auto* left = block->LQuad()[0]->GetComponent<QuadDrag>();
    ASSERT_TRUE(Shown(block->LQuad()[0], "All/BorderR/Seam"));

    // Dropping the link must clear both the side lookup and the list, and redraw the side without
    // a further call.
    left->RemoveConnect(block->LQuad()[1]);

    EXPECT_TRUE(Shown(block->LQuad()[0], "All/BorderR/Edge"));
    EXPECT_FALSE(left->GetQuadConnect(TypeDirQuad::Right));
    EXPECT_TRUE(left->LQuadConnect().empty());
}

TEST_F(BlockEdgeTest, FewerContentsThanCellsLeaveTheRestTheirOwnIds) {
    BuildBoard({2, 1}, Rectangle(2, 1));
    auto entry = BlockEntry({{0, 0, 4}, {1, 0, 5}});
    auto record = entry[0]["Info0"];
    // One content record now stands against two cells, so the second cell has to fall back on the
    // id in its own cell record, here 5.
    record["LQuadDragInfos"].erase(1);
    auto made = Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(
        nlohmann::ordered_json::array({Entry(record)}), level_);
    ASSERT_EQ(made.size(), 1u);
    auto* block = made[0]->GetComponent<PartDrag>();

    ASSERT_EQ(block->LQuadDrag().size(), 2u);
    EXPECT_EQ(block->LQuadDrag()[0]->IdInside(), 4);
    EXPECT_EQ(block->LQuadDrag()[1]->IdInside(), 5);
    block->Init();  // the level controller's pass shows every cell's cup
    EXPECT_TRUE(Shown(block->LQuad()[1], "All/Cup/Variant5"));
    EXPECT_FALSE(Shown(block->LQuad()[1], "All/Cup/Variant4"));
}

}  // namespace
