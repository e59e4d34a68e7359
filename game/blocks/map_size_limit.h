#pragma once

#include <string>

#include "engine/math/vector2_int.h"

// Level files are edited by hand: a container's grid size is taken only inside these bounds,
// so that no number from a file can size an allocation.
constexpr int kMaxMapSide = 256;

// `mapSize` with each side held to [0, kMaxMapSide].
engine::Vector2Int ClampMapSize(engine::Vector2Int mapSize);

// The same, with one error line naming `owner` when the size had to be changed.
engine::Vector2Int CheckedMapSize(engine::Vector2Int mapSize, const std::string& owner);
