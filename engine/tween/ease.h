#pragma once

namespace engine {

// Easing curves of tweens. The numbers are stored in templates and scene files, so existing
// values never change; new curves go at the end.
enum class Ease {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InExpo = 13,
    OutExpo = 14,
    InOutExpo = 15,
    InBack = 16,
    OutBack = 17,
    InOutBack = 18,
    InElastic = 19,
    OutElastic = 20,
    InOutElastic = 21,
    InBounce = 22,
    OutBounce = 23,
    InOutBounce = 24,
};

// The curve every tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// True for the values named above (data may hold any integer).
bool IsKnownEase(Ease ease);

// Eased progress for the time fraction t. Exactly 0 for t <= 0 and exactly 1 for t >= 1 with
// every curve, so tweens land on their start and end values without rounding; in between, the
// back and elastic curves overshoot. An unknown value eases linearly.
float EaseValue(Ease ease, float t);

}  // namespace engine
