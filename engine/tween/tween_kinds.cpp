/*
 * Supplies the start values and per-frame shapes of the jump and the scale punch. TweenCore calls
 * Capture once and then Apply with plain and eased time; both kinds compute from the captured
 * start, so errors do not build up over frames.
 */
#include "engine/tween/tween_kinds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

JumpTween::JumpTween(Transform* target, Vector3 endValue, float power, int jumps, float duration)
    : TweenCore(target, duration),
      transform_(target),
      value_(endValue),
      power_(power),
      jumps_(std::max(1, jumps)) {}

void JumpTween::Capture() {
    start_ = transform_->position();
    end_ = relative ? start_ + value_ : value_;
}

void JumpTween::Apply(float t, float e) {
    // Tests plain time, so the jump lands exactly on end_ whatever value the easing gives there.
    if (t == 1.0f) {
        transform_->position(end_);
        return;
    }
    // The arcs follow plain time, like a thrown body; the travel follows the easing.
    const float phase = t * static_cast<float>(jumps_);
    // Position within the current arc. With two jumps, t = 0.25 gives phase 0.5, u = 0.5 and arc =
    // 1, the full height of power_.
    const float u = phase - std::floor(phase);
    const float arc = 4.0f * u * (1.0f - u);
    Vector3 p = TweenLerp(start_, end_, e);
    p.y += power_ * arc;
    transform_->position(p);
}

// A whole number of swings brings the sine back to zero at the end: vibrato 10 over 0.25 seconds
// gives 2.5, rounded to 3.
PunchScaleTween::PunchScaleTween(Transform* target, Vector3 punch, float duration, int vibrato,
                                 float elasticity)
    : TweenCore(target, duration),
      transform_(target),
      punch_(punch),
      swings_(std::max(1.0f, std::round(static_cast<float>(vibrato) * duration))),
      elasticity_(Mathf::Clamp01(elasticity)) {}

void PunchScaleTween::Capture() {
    start_ = transform_->localScale();
}

void PunchScaleTween::Apply(float, float e) {
    if (e == 0.0f || e == 1.0f) {
        transform_->localScale(start_);
        return;
    }
    float wave = std::sin(2.0f * Mathf::PI * swings_ * e);
    // Only the half-swings opposite to the punch are scaled, so elasticity 0 removes them
    // altogether.
    if (wave < 0.0f) wave *= elasticity_;
    transform_->localScale(start_ + punch_ * ((1.0f - e) * wave));
}

}  // namespace engine
