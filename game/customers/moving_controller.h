#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"

// Moves its object with tweens: to one point in a given time or at its walking speed, or along
// a path of points with an event raised once on the way. It can turn the object to face where
// it goes first (always on a path), tells whether the object is moving, and cancels all
// movement. Event lists given as completion may be none; a none list is not raised.
class MovingController : public engine::Component {
    ENGINE_COMPONENT(MovingController)
  public:
    using Events = std::optional<engine::EventList>;

    // True while a tween runs (or is paused) on this object's transform.
    bool isMove() const;

    // To `to` in `duration` seconds; with `isUseSpeedDf` the duration is the distance on x and
    // y only (z does not count) times the walking speed value.
    void MoveTo(engine::Vector3 to, float duration, Events eComplete, bool useRotate,
                engine::Ease ease, bool isUseSpeedDf);
    // To `to` after `delay` seconds, at the walking speed (units per second) when
    // `isUseSpeedDf`, else at once; `distanceMove` is the straight-line distance.
    void MoveTo(engine::Vector3 to, float& distanceMove, Events eComplete, bool useRotate,
                engine::Ease ease, bool isUseSpeedDf, float delay);
    // Walks the points in order: the first leg takes `_durationMovePath` seconds whatever its
    // length, each later one its x–y distance times the walking speed value. `eWhenActive` is
    // raised once, on reaching the first point, when `indexActiveEvent` is 1 or more;
    // `eComplete` when the last point is reached. An empty path is finished at once.
    void MoveAlongPath(const std::vector<engine::Vector3>& path, Events eComplete,
                       int indexActiveEvent, Events eWhenActive);
    // Heading from A to B on the x–z plane in degrees, in [0, 360).
    float GetAngle(engine::Vector3 A, engine::Vector3 B) const;
    // Stops every movement at once; no completion is raised.
    void CancelAllMove();

    void Serialize(engine::Fields& f) override;

  private:
    void MoveToNextPoint(const std::vector<engine::Vector3>& path, int index, int indexActiveEvent);
    void MoveToPositionAndRotate(engine::Transform* target, engine::Vector3 to, float duration,
                                 Events onComplete, engine::Ease ease);
    // Faces `target` (tilting when it lies above or below); keeps the rotation when the
    // object already stands on it.
    void Rotate(engine::Vector3 target);

    float _durationMovePath = 0.5f;
    float _speedMoveNormal = 4.0f;
    Events _eCompleteMovePath;
    Events _eWhenActive;
};
