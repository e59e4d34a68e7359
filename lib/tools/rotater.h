#pragma once

#include "engine/core/component.h"

namespace lib::tuvo::Tool {

// Turns its object about its own forward axis, `rps` turns per second, while `canRotate`.
// It turns in fixed physics steps of kPhysicsStep seconds of game time, as many as have
// gathered each frame.
class Rotater : public engine::Component {
    ENGINE_COMPONENT(Rotater)
  public:
    static constexpr float kPhysicsStep = 0.02f;

    float rps = 1.0f;
    bool canRotate = false;

    void StartRotate() { canRotate = true; }
    void StopRotate() { canRotate = false; }
    void SetSpeed(float turnsPerSecond) { rps = turnsPerSecond; }

    void Serialize(engine::Fields& f) override;

  protected:
    void Update() override;

  private:
    float gathered_ = 0.0f;
};

}  // namespace lib::tuvo::Tool
