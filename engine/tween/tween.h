#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/fadeable.h"
#include "engine/tween/tween_options.h"

namespace engine {

class Object;
class Transform;
class TweenCore;

// A handle to a tween, returned by the functions that start one. Tweens start playing at
// once and advance once per frame, beginning with the frame after the call; settings chain:
//
//   Tween::Move(cup, gatePoint, 2.0f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] {...});
//
// Every tween has a target scene object. When the target is destroyed the tween dies without
// completing and without calling back. A handle outlives its tween safely: once the tween is
// gone (completed and removed, killed, target destroyed) every call on it does nothing.
class Tween {
  public:
    Tween() = default;

    // --- starting tweens (a null target throws MissingReferenceError; a target that is being
    // destroyed gives a handle to no tween) ---
    // World position to `to`.
    static Tween Move(Transform* target, Vector3 to, float duration);
    static Tween LocalMove(Transform* target, Vector3 to, float duration);
    // World position to `to` in `jumps` arcs, each rising `power` above the straight line.
    static Tween Jump(Transform* target, Vector3 to, float power, int jumps, float duration);
    // Local scale to `to`.
    static Tween Scale(Transform* target, Vector3 to, float duration);
    // Local scale swinging towards start + punch and back, ending on the start scale;
    // `vibrato` is swings per second, `elasticity` in [0, 1] how far it swings past the start.
    static Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // Opacity to `to`. The fadeable must be a scene object (std::invalid_argument otherwise).
    static Tween Fade(IFadeable* target, float to, float duration);

    // --- tweens by target ---
    // Kills every tween on `target` (completing each first when `complete`); returns how many.
    static int KillAll(const Object* target, bool complete = false);
    // True while a tween on `target` is running or paused (one kept after completing is not).
    static bool IsTweening(const Object* target);
    // Tweens in the frame loop, for diagnostics and tests.
    static int ActiveCount();

    // --- settings ---
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `count` rounds (below 0: forever); Yoyo plays every second round backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateType type);
    // Off: the tween stays after completing, so that it can be restarted.
    Tween& SetAutoKill(bool on);
    // The end value is an offset from the value the tween starts from.
    Tween& SetRelative(bool on = true);
    // Turns the tween around: from the given value to the current one; the target takes the
    // given value at once. Moves, scales and fades only (others are left as they are).
    Tween& From();
    // Called once when the tween completes; not when it is killed or its target destroyed.
    Tween& OnComplete(std::function<void()> callback);

    // --- control ---
    void Play();
    void Pause();
    // From the beginning (delay included), playing; works on a kept, completed tween too.
    void Restart();
    // Removes the tween; with `complete` it first jumps to its end and calls back.
    void Kill(bool complete = false);

    // The tween still exists (not removed, target alive).
    bool active() const;
    bool playing() const;
    bool complete() const;
    explicit operator bool() const { return active(); }

  private:
    explicit Tween(std::shared_ptr<TweenCore> core);
    static Tween Start(std::shared_ptr<TweenCore> core);
    std::shared_ptr<TweenCore> live() const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
