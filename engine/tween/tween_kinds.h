#pragma once

#include <functional>
#include <utility>

#include "engine/math/vector3.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Transform;

// Straight interpolation that lands exactly on `to` at e = 1 and on `from` at e = 0.
template <class T>
T TweenLerp(const T& from, const T& to, float e) {
    if (e == 1.0f) return to;
    return from + (to - from) * e;
}

// A value read and written through a getter and a setter (positions, scales, opacity).
template <class T>
class PropertyTween final : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Object* target, Getter get, Setter set, T endValue, float duration)
        : TweenCore(target, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          value_(endValue) {}

  protected:
    void Capture() override {
        start_ = get_();
        end_ = relative ? start_ + value_ : value_;
    }
    bool CaptureFrom() override {
        end_ = get_();
        start_ = relative ? end_ + value_ : value_;
        return true;
    }
    void Apply(float, float e) override { set_(TweenLerp(start_, end_, e)); }

  private:
    Getter get_;
    Setter set_;
    T value_;
    T start_{};
    T end_{};
};

// World-position jump: eased travel along the straight line to the end, plus `jumps` arcs that
// each rise `power` above that line at their middle and come back onto it.
class JumpTween final : public TweenCore {
  public:
    JumpTween(Transform* target, Vector3 endValue, float power, int jumps, float duration);

  protected:
    void Capture() override;
    void Apply(float t, float e) override;

  private:
    Transform* transform_;
    Vector3 value_;
    float power_;
    int jumps_;
    Vector3 start_;
    Vector3 end_;
};

// Local-scale punch: the scale swings out towards start + punch and back, in shrinking swings,
// and ends exactly on the start scale. `vibrato` is swings per second (at least one swing in
// all); `elasticity` in [0, 1] is how far the swings go past the start on the way back.
class PunchScaleTween final : public TweenCore {
  public:
    PunchScaleTween(Transform* target, Vector3 punch, float duration, int vibrato,
                    float elasticity);

  protected:
    void Capture() override;
    void Apply(float t, float e) override;

  private:
    Transform* transform_;
    Vector3 punch_;
    float swings_;
    float elasticity_;
    Vector3 start_;
};

}  // namespace engine
