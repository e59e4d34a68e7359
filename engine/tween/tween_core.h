#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"

namespace engine {

// One running tween: its timing (delay, loops, easing, clock) and its play state. What it
// changes is up to the kind (move, jump, punch, fade...), which reads its start values when the
// tween first starts, after the delay, and keeps them for restarts.
class TweenCore {
  public:
    TweenCore(Object* target, float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings (set before the tween runs) ---
    float duration;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    UpdateType updateType = UpdateType::Scaled;
    int loops = 1;  // below 0: forever; 0 counts as 1
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;   // removed on completion; otherwise kept for restarts
    bool relative = false;  // the end value is an offset from the start value
    std::function<void()> onComplete;

    // --- state ---
    bool playing = true;
    bool complete = false;
    bool killed = false;
    // Frame number in which the tween does not advance: the frame it was created, restarted or
    // resumed in has already been timed, so its time starts counting with the next frame.
    long long holdFrame = -1;

    Object* target() const { return target_; }
    bool targetAlive() const { return life_->object != nullptr; }
    // Playing or paused, not yet complete, not killed, target alive.
    bool running() const { return !killed && !complete && targetAlive(); }

    // Moves the clock on by dt seconds and applies the value; true when the tween reached its
    // end in this call (the caller completes it).
    bool Advance(double dt);
    // Back to the beginning, delay included; the target shows the start value again if the
    // tween had started.
    void Rewind();
    // Applies the value the tween ends on (for kill-with-complete).
    void ApplyFinal();
    // Tween from `value` (or start + value when relative) to the target's current value: the
    // start is set on the target at once. False for kinds that have no such form.
    bool MakeFrom();

  protected:
    // Reads the start value from the target and works out the end value.
    virtual void Capture() = 0;
    // Shows the state at time fraction t of one round, with e = eased t.
    virtual void Apply(float t, float e) = 0;
    // The from-form of MakeFrom; kinds that have one override it.
    virtual bool CaptureFrom() { return false; }

  private:
    void EnsureCaptured();
    void ApplyRound(long long round, double fraction);
    long long finalRound() const;

    Object* target_;
    std::shared_ptr<LifeToken> life_;
    bool captured_ = false;
    double elapsed_ = 0.0;  // since the (re)start, delay included
};

}  // namespace engine
