/*
 * Keeps the list of live tweens and moves each one on by the scaled or unscaled frame time. A
 * tween that reaches its end goes through Complete, which sets its flags and runs its callback;
 * removal from the list waits until the pass is over. Update and callback code runs inside
 * Guarded, so an exception from one tween is logged and the others still advance.
 */
#include "engine/tween/tween_system.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Runs f and returns false when it threw, after logging the exception under the label `what`.
template <class F>
bool Guarded(const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
    return false;
}
}  // namespace

TweenSystem& TweenSystem::Get() {
    static TweenSystem system;
    // A function-local static is initialised once, so repeated calls to Get register the system a
    // single time.
    static const bool joined = (Engine::AddSystem(&system), true);
    (void)joined;
    return system;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    if (Engine::inFrame()) tween->holdFrame = Time::frameCount();
    tweens_.push_back(std::move(tween));
}

void TweenSystem::Complete(TweenCore& tween) {
    // The flags are set before the callback runs, so a callback that rewinds the tween is not
    // overwritten afterwards.
    tween.complete = true;
    if (tween.autoKill) tween.killed = true;
    if (!tween.onComplete) return;
    // A copy: the callback may replace or kill this very tween.
    const auto callback = tween.onComplete;
    Guarded("tween completion", callback);
}

void TweenSystem::Finish(TweenCore& tween) {
    if (tween.complete) return;
    // If applying the end value throws, the tween is not marked complete and its callback is not
    // raised.
    if (!Guarded("tween update", [&] { tween.ApplyFinal(); })) return;
    Complete(tween);
}

void TweenSystem::AfterDelayedWork() {
    const long long frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens added during the pass (by completions) wait for the next frame anyway.
    const std::size_t count = tweens_.size();
    // The second bound matters when a callback clears the list through Reset during the pass.
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];  // kept alive through its callback
        if (tween->killed || tween->complete || !tween->playing || tween->holdFrame == frame)
            continue;
        if (!tween->targetAlive()) {
            tween->killed = true;  // its target is gone: it dies without a word
            continue;
        }
        const double dt = tween->updateType == UpdateType::Unscaled ? unscaled : scaled;
        bool finished = false;
        // A tween that throws is killed, so it logs one error instead of one in every frame.
        if (!Guarded("tween update", [&] { finished = tween->Advance(dt); })) {
            tween->killed = true;
            continue;
        }
        if (finished) Complete(*tween);
    }
    // Erasing after the loop keeps its indices valid. This also drops paused tweens whose target
    // has died, which the loop skips; completed tweens with autoKill off stay.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        return t->killed || !t->targetAlive();
    });
}

void TweenSystem::Reset() {
    tweens_.clear();
}

}  // namespace engine
