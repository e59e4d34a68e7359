/*
 * Clamps each side of a grid size on its own and logs when that changed anything.
 */
#include "game/blocks/map_size_limit.h"

#include <algorithm>

#include "engine/core/log.h"

engine::Vector2Int ClampMapSize(engine::Vector2Int mapSize) {
    return {std::clamp(mapSize.x, 0, kMaxMapSide), std::clamp(mapSize.y, 0, kMaxMapSide)};
}

engine::Vector2Int CheckedMapSize(engine::Vector2Int mapSize, const std::string& owner) {
    const engine::Vector2Int size = ClampMapSize(mapSize);
    // For example, (300, -2) becomes (256, 0) and is logged, while (0, 256) passes silently. The
    // caller gets the clamped size either way.
    if (size != mapSize)
        engine::Debug::LogError(owner + ": MapSize (" + std::to_string(mapSize.x) + ", " +
                                std::to_string(mapSize.y) + ") is outside 0.." +
                                std::to_string(kMaxMapSide) + "; the grid is " +
                                std::to_string(size.x) + " x " + std::to_string(size.y));
    return size;
}
