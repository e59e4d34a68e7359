/*
 * Checks which rim pieces, corners and gates a board cell shows, and that the gate lookup agrees
 * with the picture. Each test builds a small board from cell positions with their gate lists,
 * fetches cells by grid position and reads the active flags of their child objects. A side towards
 * a neighbour is hidden altogether, gate included; a side on the rim shows either its plain look
 * or its gate.
 */
#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/blocks/board_fixture.h"

namespace {

// What a board cell shows, read from its template objects.
class BoardRimTest : public BoardFixture {
  protected:
    // A path that the cell does not have counts as hidden, so the helpers below can be asked about
    // a piece without checking that it exists.
    static bool Shown(Quad* cell, const std::string& path) {
        engine::Transform* t = cell->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // A side shows its plain rim when the piece and its plain look are both shown.
    static bool PlainSide(Quad* cell, const std::string& side) {
        return Shown(cell, side) && Shown(cell, side + "/Main") && !Shown(cell, side + "/Gate");
    }
    // The plain look and the gate exclude each other, so both are tested; checking only the gate
    // would miss a side that draws the two together.
    static bool GateSide(Quad* cell, const std::string& side) {
        return Shown(cell, side) && !Shown(cell, side + "/Main") && Shown(cell, side + "/Gate");
    }
    static int CountShown(Quad* cell, std::initializer_list<const char*> paths) {
        int n = 0;
        for (const char* p : paths) n += Shown(cell, p);
        return n;
    }
};

TEST_F(BoardRimTest, TwoByTwoBoardShowsTwoRimSidesAndOneCornerPerCell) {
    PartSelect* board = BuildBoard({2, 2}, Rectangle(2, 2));
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            Quad* cell = BoardQuad(board, x, y);
            SCOPED_TRACE(cell->name());
            // The cell at (0, 0) has neighbours to the right and above, which leaves BorderL and
            // BorderB, and CornerLB as the one corner where two rim sides meet.
            EXPECT_EQ(CountShown(cell, {"BorderL", "BorderR", "BorderT", "BorderB"}), 2);
            EXPECT_EQ(CountShown(cell, {"CornerLB", "CornerRB", "CornerTR", "CornerTL"}), 1);
            EXPECT_EQ(PlainSide(cell, "BorderL"), x == 0);
            EXPECT_EQ(PlainSide(cell, "BorderR"), x == 1);
            EXPECT_EQ(PlainSide(cell, "BorderB"), y == 0);
            EXPECT_EQ(PlainSide(cell, "BorderT"), y == 1);
        }
    EXPECT_TRUE(Shown(BoardQuad(board, 0, 0), "CornerLB"));
    EXPECT_TRUE(Shown(BoardQuad(board, 1, 1), "CornerTR"));
}

TEST_F(BoardRimTest, GateOnTheRimShowsInItsContentColourAndInsideShowsNothing) {
    // Both cells get the same gate, {Top, 3}. Only the cell at (0, 1) has its top on the rim; the
    // one at (0, 0) has a neighbour there.
    const std::vector<GateOut> topGate{{TypeDirQuad::Top, 3}};
    PartSelect* board = BuildBoard({1, 2}, {{0, 0, topGate}, {0, 1, topGate}});
    Quad* inner = BoardQuad(board, 0, 0);
    Quad* rim = BoardQuad(board, 0, 1);

    ASSERT_TRUE(GateSide(rim, "BorderT"));
    auto* strip =
        rim->transform()->Find("BorderT/Gate/Strip")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(strip->sharedMaterial(), GlobalData::GetScriptableObjjInside(3)->materialBorder);
    EXPECT_FALSE(Shown(inner, "BorderT"));

    GateOut gate;
    EXPECT_TRUE(rim->quadBase()->GetDirOut(gate, 3));
    EXPECT_EQ(gate.Type, TypeDirQuad::Top);
    EXPECT_FALSE(inner->quadBase()->GetDirOut(gate, 3));
}

TEST_F(BoardRimTest, GateLookupTakesTheFirstOpenGateOrGivesTheDefault) {
    // The list order matters here: content 1 has gates on Right, Bottom and Top, in that order,
    // and the cell at (1, 0) closes the Right one. The first that is open is therefore Bottom.
    PartSelect* board = BuildBoard({2, 1}, {{0,
                                             0,
                                             {{TypeDirQuad::Right, 1},
                                              {TypeDirQuad::Left, 2},
                                              {TypeDirQuad::Bottom, 1},
                                              {TypeDirQuad::Top, 1}}},
                                            {1, 0, {}}});
    IQuadMap* cell = BoardQuad(board, 0, 0)->quadBase();

    GateOut gate;
    EXPECT_TRUE(cell->GetDirOut(gate, 1));
    EXPECT_EQ(gate.Type, TypeDirQuad::Bottom) << "the Right gate lies on an inner side";
    EXPECT_FALSE(cell->GetDirOut(gate, 4));
    // A failed lookup overwrites the caller's value: gate held Bottom from the call before and now
    // reads Top with id 0. Callers must go by the returned bool, since this default looks like a
    // real gate.
    EXPECT_EQ(gate.Type, TypeDirQuad::Top);
    EXPECT_EQ(gate.idType, 0);
}

TEST_F(BoardRimTest, LaterGateOnTheSameSideWins) {
    // Both gates lie on the left side, with contents 0 and 4; the strip has room for one material
    // and must wear that of the later entry, 4.
    PartSelect* board =
        BuildBoard({1, 1}, {{0, 0, {{TypeDirQuad::Left, 0}, {TypeDirQuad::Left, 4}}}});
    auto* strip = BoardQuad(board, 0, 0)
                      ->transform()
                      ->Find("BorderL/Gate/Strip")
                      ->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(strip->sharedMaterial(), GlobalData::GetScriptableObjjInside(4)->materialBorder);
}

}  // namespace
