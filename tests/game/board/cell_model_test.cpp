/*
 * Tests the link bookkeeping of single board cells, without a board to connect them. Cells are
 * created from the template, given a grid position and an optional destroy callback by Init, and
 * then linked by hand with AddConnectedQuad. A linked cell joins a list, and if it is a direct
 * neighbour on a free side it is also found by direction. Further tests cover resetting,
 * occupancy, destruction reports and the names of loaded cells.
 */
#include <limits>
#include <string>
#include <vector>

#include "game/blocks/board_fixture.h"

namespace {

// Board cells made from their template on their own, positioned and linked by hand.
class CellModelTest : public BoardFixture {
  protected:
    // Init only records the position: two cells may share one, and nothing is linked until a test
    // does it.
    Quad* Cell(int x, int y, IQuadMap::DestroyCallback onDestroy = nullptr) {
        auto cellTemplate = engine::ObjectTemplate::Load("ObjCreateLevel/QuadMap");
        Quad* quad = engine::Instantiate(*cellTemplate, level_)->GetComponent<Quad>();
        quad->quadBase()->Init({x, y}, std::move(onDestroy));
        return quad;
    }
    static IQuadMap& Of(Quad* q) { return *q->quadBase(); }
};

TEST_F(CellModelTest, ConnectingTheSameNeighbourTwiceChangesNothing) {
    Quad* a = Cell(0, 0);
    Quad* right = Cell(1, 0);
    Of(a).AddConnectedQuad(right);
    Of(a).AddConnectedQuad(right);

    EXPECT_EQ(Of(a).LQuadConnect().size(), 1u);
    EXPECT_EQ(Of(a).GetQuadConnect(TypeDirQuad::Right).get(), right);
    EXPECT_FALSE(Of(a).GetQuadConnect(TypeDirQuad::Left));
}

TEST_F(CellModelTest, SecondCellOnATakenSideJoinsTheListOnly) {
    Quad* a = Cell(0, 0);
    Quad* first = Cell(0, 1);
    Quad* second = Cell(0, 1);
    Of(a).AddConnectedQuad(first);
    // The first cell already holds Top, so the second is in the list without a side. Since repeats
    // are recognised by side, adding it again is not noticed, and the list ends as first, second,
    // second.
    Of(a).AddConnectedQuad(second);
    Of(a).AddConnectedQuad(second);  // no key: appended again

    EXPECT_EQ(Of(a).GetQuadConnect(TypeDirQuad::Top).get(), first);
    EXPECT_EQ(Of(a).LQuadConnect().size(), 3u);
}

TEST_F(CellModelTest, CellThatIsNoOrthogonalNeighbourCountsAsFreeButHasNoSide) {
    Quad* a = Cell(2, 2);
    Quad* far = Cell(4, 2);
    Quad* diagonal = Cell(1, 1);
    Of(a).AddConnectedQuad(far);
    Of(a).AddConnectedQuad(diagonal);

    // The far cell is two steps to the right and the other is one step off in both directions.
    // Neither gets a side, yet both are counted as cells to move to.
    EXPECT_EQ(Of(a).LQuadCanMove().size(), 2u);
    for (auto dir : {TypeDirQuad::Top, TypeDirQuad::Bottom, TypeDirQuad::Left, TypeDirQuad::Right,
                     TypeDirQuad::BottomL})
        EXPECT_FALSE(Of(a).GetQuadConnect(dir));
}

TEST_F(CellModelTest, CellsAtTheEndsOfTheIntegerRangeAreNoNeighbours) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // With wrapping arithmetic, kMin - kMax comes out as 1, so low would pass for the right-hand
    // neighbour of high, and wrapped for the one above it. Plain int subtraction would also
    // overflow, which is undefined behaviour in C++.
    Quad* high = Cell(kMax, kMax);
    Quad* low = Cell(kMin, kMax);
    Quad* wrapped = Cell(kMax, kMin);
    Of(high).AddConnectedQuad(low);
    Of(high).AddConnectedQuad(wrapped);
    Of(low).AddConnectedQuad(high);

    for (auto dir :
         {TypeDirQuad::Top, TypeDirQuad::Bottom, TypeDirQuad::Left, TypeDirQuad::Right}) {
        EXPECT_FALSE(Of(high).GetQuadConnect(dir));
        EXPECT_FALSE(Of(low).GetQuadConnect(dir));
    }
}

TEST_F(CellModelTest, ResetForgetsTheLinksButKeepsTheLook) {
    Quad* a = Cell(0, 0);
    Of(a).AddConnectedQuad(Cell(1, 0));
    ASSERT_FALSE(a->transform()->Find("BorderR")->gameObject()->activeSelf());

    Of(a).ResetQuad();

    EXPECT_TRUE(Of(a).LQuadConnect().empty());
    EXPECT_FALSE(Of(a).GetQuadConnect(TypeDirQuad::Right));
    // ResetQuad clears the links without redrawing, so the side hidden by the link stays hidden.
    EXPECT_FALSE(a->transform()->Find("BorderR")->gameObject()->activeSelf());
}

TEST_F(CellModelTest, CellIsEmptyAgainOnceTheCellOnItIsDestroyed) {
    Quad* board = Cell(0, 0);
    auto* occupant = engine::GameObject::Create("Occupant");
    Of(board).SetQuadOtherCheck(occupant->AddComponent<Quad>());
    ASSERT_FALSE(Of(board).IsEmpty());

    // Nobody tells the board cell that its occupant has gone; the reference it holds must turn
    // empty by itself.
    engine::Object::DestroyImmediate(occupant);

    EXPECT_TRUE(Of(board).IsEmpty());
}

TEST_F(CellModelTest, DestroyingTheObjectReportsOnceAndDestroyThisNever) {
    std::vector<Quad*> reported;
    auto note = [&](engine::Ref<Quad> q) { reported.push_back(q.get()); };
    Quad* direct = Cell(0, 0, note);
    Quad* silent = Cell(1, 0, note);
    // This copy of the address is only compared later and must not be followed, because the cell
    // it names is destroyed by then.
    Quad* directHandle = direct;

    engine::Object::DestroyImmediate(direct->gameObject());
    Of(silent).DestroyThis();

    EXPECT_EQ(reported, (std::vector<Quad*>{directHandle}));
}

struct NameCase {
    engine::Vector2Int pos;
    const char* name;
};

class CellNameTest : public CellModelTest, public ::testing::WithParamInterface<NameCase> {};

// The cell starts at (0, 0), so the expected name can only come from the MapPos in the record.
TEST_P(CellNameTest, LoadedCellIsNamedAfterItsGridPosition) {
    QuadMapInfo record;
    record.nameId = "QuadMap";
    record.MapPos = GetParam().pos;
    Quad* cell = Cell(0, 0);
    cell->GetComponent<QuadMap>()->SetInfoFromJson(Wyx::Json::RecordToJson(record).dump());
    EXPECT_EQ(cell->name(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellNameTest,
                         ::testing::Values(NameCase{{12, 7}, "Quad 12-7"},
                                           NameCase{{-1, 0}, "Quad -1-0"},
                                           NameCase{{3, 0}, "Quad 3-0"}));

}  // namespace
