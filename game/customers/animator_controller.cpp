/*
 * Turns a requested state into an animator state, remembers it, and scales the running pace by the
 * distance the caller passes. Each request passes through PlayAnim except the key-driven wave in
 * Update.
 */
#include "game/customers/animator_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/serialize/fields.h"

void AnimatorController::PlayAnim(AnimationState animationState, float changeSpeed) {
    // Returning before the assignment keeps _stateCurrent at the last state requested while
    // active.
    if (!gameObject()->activeInHierarchy()) return;
    _stateCurrent = animationState;
    switch (animationState) {
        case AnimationState::Idle:
            _animator->Play("Idle");
            break;
        case AnimationState::Run:
            _animator->Play("Move");
            // With the default 10, a value of 5 gives Speed 0.5. The divisor must not be zero.
            if (_useChangeSpeed) _animator->SetFloat("Speed", changeSpeed / _distanceMoveAnimDefault);
            break;
        case AnimationState::Sit:
            _animator->Play("Sit");
            break;
        case AnimationState::Waving:
            _animator->Play("Waving");
            break;
    }
}

void AnimatorController::Update() {
    // This wave bypasses PlayAnim, so _stateCurrent keeps its earlier value.
    if (engine::Input::GetKeyDown(engine::KeyCode::L) && isWaving) _animator->Play("Waving");
}

void AnimatorController::Serialize(engine::Fields& f) {
    f("_animator", _animator);
    f("_useChangeSpeed", _useChangeSpeed);
    f("_distanceMoveAnimDefault", _distanceMoveAnimDefault);
    f("isWaving", isWaving);
    f("_stateCurrent", _stateCurrent);
}

ENGINE_REGISTER_COMPONENT(AnimatorController, "Game.Customers.AnimatorController", "game")
