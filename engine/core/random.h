#pragma once

#include <cstdint>

#include "engine/math/vector2.h"

namespace engine {

// The game's shared random source. Seeded from the clock when the program starts; InitState
// makes every following draw reproducible (tests, replays).
class Random {
  public:
    static void InitState(std::uint32_t seed);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // A uniformly spread point inside (or on) the unit circle.
    static Vector2 insideUnitCircle();
};

}  // namespace engine
