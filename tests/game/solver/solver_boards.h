#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/solver/board_state.h"

// Small boards for the solver's tests, written as cells: a full w x h board, its holes, and
// gates {x, y, id} on the rim side of their cell (left, right, bottom or top, in that order of
// preference).
struct GateAt {
    int x, y, id;
};
struct CupAt {
    int x, y, id;
};

inline std::shared_ptr<solver::BoardLayout> Layout(
    int w, int h, const std::vector<GateAt>& gates,
    const std::vector<engine::Vector2Int>& holes = {}) {
    auto layout = std::make_shared<solver::BoardLayout>(w, h);
    layout->cells.assign(layout->cells.size(), true);
    for (const auto& p : holes) layout->cells[layout->Index(p)] = false;
    for (const GateAt& g : gates) {
        const TypeDirQuad side = g.x == 0       ? TypeDirQuad::Left
                                 : g.x == w - 1 ? TypeDirQuad::Right
                                 : g.y == 0     ? TypeDirQuad::Bottom
                                                : TypeDirQuad::Top;
        layout->gates[layout->Index({g.x, g.y})].push_back({side, g.id});
    }
    return layout;
}

// A block of cups at board positions; its first cell is the first listed.
inline solver::BlockState Block(const std::vector<CupAt>& cups) {
    solver::BlockState b;
    b.at = {cups[0].x, cups[0].y};
    for (const CupAt& c : cups)
        b.cells.push_back({{c.x - cups[0].x, c.y - cups[0].y}, c.id, false});
    return b;
}

inline std::string Describe(const solver::BoardState& s) {
    std::string out;
    for (std::size_t i = 0; i < s.blocks.size(); ++i) {
        const auto& b = s.blocks[i];
        out += "block " + std::to_string(i) + ": ";
        if (b.gone) {
            out += "gone\n";
            continue;
        }
        out += "(" + std::to_string(b.at.x) + "," + std::to_string(b.at.y) + ")";
        for (const auto& c : b.cells) out += c.delivered ? " out" : " in";
        out += "\n";
    }
    return out;
}
