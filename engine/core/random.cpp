#include "engine/core/random.h"

#include <chrono>
#include <cmath>
#include <random>

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::value() {
    // 24 random bits: every result is exactly representable and 1 is reachable.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Rejection keeps the draw unbiased and the mapping independent of the standard library,
    // so a seed gives the same numbers everywhere.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

Vector2 Random::insideUnitCircle() {
    // The square root spreads points evenly over the area instead of bunching at the centre.
    float radius = std::sqrt(value());
    float angle = value() * 2.0f * Mathf::PI;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
