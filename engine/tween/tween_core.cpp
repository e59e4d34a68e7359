/*
 * Turns elapsed seconds into a round number and a fraction of that round, then passes the
 * fraction, plain and eased, to the kind's Apply. Start values are captured once, by the first
 * Advance past the delay, by ApplyFinal or by MakeFrom, and survive Rewind, so a restart replays
 * the same path.
 */
#include "engine/tween/tween_core.h"

#include <cmath>

namespace engine {
namespace {
// Frame times are sums of float steps; a tween whose end lies within this margin has ended.
constexpr double kTimeSlack = 1e-6;
}  // namespace

TweenCore::TweenCore(Object* target, float duration_)
    : duration(duration_), target_(target), life_(target->life()) {}

long long TweenCore::finalRound() const {
    return loops < 0 ? 0 : (loops == 0 ? 0 : loops - 1);
}

void TweenCore::EnsureCaptured() {
    if (captured_) return;
    Capture();
    captured_ = true;
}

void TweenCore::ApplyRound(long long round, double fraction) {
    float t = static_cast<float>(fraction);
    // Odd rounds run backwards. With loops = 2 the final round is 1, so fraction 1.0 becomes t = 0
    // and the tween ends where it began.
    if (loopType == LoopType::Yoyo && round % 2 == 1) t = 1.0f - t;
    Apply(t, EaseValue(ease, t));
}

bool TweenCore::Advance(double dt) {
    elapsed_ += dt;
    if (!captured_) {
        if (elapsed_ + kTimeSlack < delay) return false;
        EnsureCaptured();
    }
    const double t = elapsed_ > delay ? elapsed_ - delay : 0.0;
    const bool forever = loops < 0;
    const long long rounds = loops <= 0 ? 1 : loops;
    // Testing the duration first keeps zero out of the division below. With duration 0.5 and loops
    // 3 the end comes at t = 1.5 and is applied as round 2, fraction 1, not as round 3, fraction
    // 0.
    if (duration <= 0.0f ||
        (!forever && t + kTimeSlack >= static_cast<double>(duration) * rounds)) {
        ApplyRound(finalRound(), 1.0);
        return !forever;  // a zero-length endless loop holds its end value
    }
    const double cycles = t / duration;
    const double round = std::floor(cycles);
    ApplyRound(static_cast<long long>(round), cycles - round);
    return false;
}

void TweenCore::Rewind() {
    elapsed_ = 0.0;
    complete = false;
    if (captured_) Apply(0.0f, 0.0f);
}

void TweenCore::ApplyFinal() {
    EnsureCaptured();
    ApplyRound(finalRound(), 1.0);
}

bool TweenCore::MakeFrom() {
    if (!CaptureFrom()) return false;
    captured_ = true;
    Apply(0.0f, 0.0f);
    return true;
}

}  // namespace engine
