#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// Maps a figure's states to the states of its animator: "Idle", "Move" (whose pace follows the
// float "Speed"), "Sit" and "Waving". The L key plays the wave on figures that allow it.
class AnimatorController : public engine::Component {
    ENGINE_COMPONENT(AnimatorController)
  public:
    enum class AnimationState { Idle = 0, Run = 1, Sit = 2, Waving = 3 };

    // Plays `animationState`; for Run with `_useChangeSpeed` the "Speed" parameter becomes
    // changeSpeed / `_distanceMoveAnimDefault`. Nothing happens while the object is inactive.
    void PlayAnim(AnimationState animationState, float changeSpeed);

    void Serialize(engine::Fields& f) override;

  protected:
    void Update() override;

  private:
    engine::Ref<engine::Animator> _animator;
    bool _useChangeSpeed = true;
    float _distanceMoveAnimDefault = 10.0f;
    bool isWaving = false;
    AnimationState _stateCurrent = AnimationState::Idle;
};
