#pragma once

#include <unordered_map>
#include <vector>

#include "game/blocks/part.h"
#include "game/blocks/part_select_info.h"

// The board: the container of the board cells. It also offers a path search over its empty
// cells towards the top row.
class PartSelect : public Part<PartSelectInfo> {
    ENGINE_COMPONENT(PartSelect)
  public:
    // Builds the board cells and hands each of them to this board.
    void SetInfoFromJson(std::string_view tInfo) override;

    // The cells after `startQuad` up to an empty cell of the top row, in walking order, over
    // connected empty cells. `CanMove` tells whether such a cell can be reached; a start on the
    // top row gives an empty path that can move.
    std::vector<engine::Ref<Quad>> FindPath(const engine::Ref<Quad>& startQuad, bool& CanMove);

  private:
    using CostMap = std::unordered_map<const Quad*, float>;

    std::vector<engine::Ref<Quad>> getEmptyQuadsNearX(const engine::Ref<Quad>& startQuad);
    static float Cost(const engine::Ref<Quad>& current, const engine::Ref<Quad>& next);
    static engine::Ref<Quad> GetLowestCostQuad(const std::vector<engine::Ref<Quad>>& quads,
                                               const CostMap& costSoFar);
};
