/*
 * Keeps a rectangle of cell handles in one flat vector whose size is fixed at construction.
 * Outside the rectangle a read gives an empty handle and a write does nothing.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

class Quad;

// Cell handles by grid position [column, row]; none where no cell sits.
class QuadGrid {
  public:
    QuadGrid() = default;
    QuadGrid(int columns, int rows)
        : columns_(columns > 0 ? columns : 0),
          rows_(rows > 0 ? rows : 0),
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool Contains(int column, int row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_;
    }
    // None outside the grid.
    engine::Ref<Quad> At(int column, int row) const {
        return Contains(column, row) ? cells_[Index(column, row)] : engine::Ref<Quad>{};
    }
    void Set(int column, int row, engine::Ref<Quad> quad) {
        if (Contains(column, row)) cells_[Index(column, row)] = std::move(quad);
    }

  private:
    // Cells lie column by column: with 3 rows, [2, 1] is at 2 * 3 + 1 = 7. Check Contains first,
    // since a row out of range can land in another column.
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }

    // Both sizes must stay declared before cells_, whose length is computed from them during
    // construction.
    int columns_ = 0;
    int rows_ = 0;
    std::vector<engine::Ref<Quad>> cells_;
};
