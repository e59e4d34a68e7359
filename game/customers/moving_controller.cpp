/*
 * Starts tweens on its own transform and raises the caller's events when they end. A path is a
 * chain: each leg's completion calls MoveToNextPoint, which starts the next leg or raises the
 * final event. The two lists of a path live in members, so one path at a time can be followed.
 */
#include "game/customers/moving_controller.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/serialize/fields.h"
#include "engine/tween/tween.h"

namespace {

void Raise(const MovingController::Events& events) {
    if (events) events->Invoke();
}

// Ignores z: from (0, 0, 0) to (3, 4, 9) the result is 5.
float DistanceXY(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

bool MovingController::isMove() const {
    return engine::Tween::IsTweening(transform());
}

void MovingController::MoveTo(engine::Vector3 to, float duration, Events eComplete,
                              bool useRotate, engine::Ease ease, bool isUseSpeedDf) {
    if (useRotate) Rotate(to);
    if (isUseSpeedDf) duration = DistanceXY(transform()->position(), to) * _speedMoveNormal;
    // The list is captured by value because the tween outlives this call.
    engine::Tween::Move(transform(), to, duration).SetEase(ease).OnComplete([eComplete] {
        Raise(eComplete);
    });
}

void MovingController::MoveTo(engine::Vector3 to, float& distanceMove, Events eComplete,
                              bool useRotate, engine::Ease ease, bool isUseSpeedDf, float delay) {
    if (useRotate) Rotate(to);
    const float d = engine::Vector3::Distance(transform()->position(), to);
    // The distance is taken now, before any delay: 10 units at speed 4 take 2.5 seconds.
    const float duration = isUseSpeedDf ? d / _speedMoveNormal : 0.0f;
    distanceMove = d;
    engine::Tween::Move(transform(), to, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete([eComplete] { Raise(eComplete); });
}

void MovingController::MoveAlongPath(const std::vector<engine::Vector3>& path, Events eComplete,
                                     int indexActiveEvent, Events eWhenActive) {
    _eCompleteMovePath = std::move(eComplete);
    _eWhenActive = std::move(eWhenActive);
    if (path.empty()) {
        Raise(_eCompleteMovePath);
        return;
    }
    engine::EventList next;
    // The index names the next point to head for, so 1 means path[0] has been reached. A path of
    // one point therefore completes on this call.
    next.AddListener([this, path, indexActiveEvent] { MoveToNextPoint(path, 1, indexActiveEvent); });
    Rotate(path[0]);
    MoveToPositionAndRotate(transform(), path[0], _durationMovePath, next, engine::Ease::Linear);
}

void MovingController::MoveToNextPoint(const std::vector<engine::Vector3>& path, int index,
                                       int indexActiveEvent) {
    // With three points and indexActiveEvent 2, the calls carry index 1, 2 and 3. The event is
    // raised at 1; the call at 2 finds an emptied list, and 3 fails the test.
    if (index <= indexActiveEvent && _eWhenActive) {
        _eWhenActive->Invoke();
        _eWhenActive->RemoveAllListeners();
    }
    if (index < static_cast<int>(path.size())) {
        engine::EventList next;
        next.AddListener(
            [this, path, index, indexActiveEvent] { MoveToNextPoint(path, index + 1, indexActiveEvent); });
        const float duration = DistanceXY(transform()->position(), path[index]) * _speedMoveNormal;
        MoveToPositionAndRotate(transform(), path[index], duration, next, engine::Ease::Linear);
        return;
    }
    Raise(_eCompleteMovePath);
}

void MovingController::MoveToPositionAndRotate(engine::Transform* target, engine::Vector3 to,
                                               float duration, Events onComplete,
                                               engine::Ease ease) {
    engine::Tween::Move(target, to, duration).SetEase(ease).OnComplete([onComplete] {
        Raise(onComplete);
    });
    Rotate(to);
}

void MovingController::Rotate(engine::Vector3 target) {
    const engine::Vector3 direction = target - transform()->position();
    // Closer than about a millionth of a unit there is no usable direction for LookRotation.
    if (engine::Vector3::Dot(direction, direction) < 1e-12f) return;
    transform()->rotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}

float MovingController::GetAngle(engine::Vector3 A, engine::Vector3 B) const {
    float angle = std::atan2(B.z - A.z, B.x - A.x) * 57.29578f;
    // atan2 gives negative angles for headings towards -z: from the origin to (0, 0, -1) it yields
    // -90, which becomes 270.
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

// This also ends a path, since the next leg starts only from the completion of the current one.
void MovingController::CancelAllMove() {
    engine::Tween::KillAll(transform());
}

void MovingController::Serialize(engine::Fields& f) {
    f("_durationMovePath", _durationMovePath);
    f("_speedMoveNormal", _speedMoveNormal);
}

ENGINE_REGISTER_COMPONENT(MovingController, "Game.Customers.MovingController", "game")
