#pragma once

#include <cstdint>

// A side of a cell, or a direction on the board. The board lies in the world x-z plane: Top is
// row + 1 (+z), Bottom row - 1 (-z), Left column - 1 (-x), Right column + 1 (+x). The diagonal
// values keep their numbers for level files but no operation uses them.
enum class TypeDirQuad : std::int32_t {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopR = 4,
    TopL = 5,
    BottomR = 6,
    BottomL = 7,
};
