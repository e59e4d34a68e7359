#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// An effect (sparkles when a block is done, a cup's trail). The engine keeps whether it plays
// and for how long; the app emits and draws the particles from these settings.
class ParticleSystem final : public Component {
    ENGINE_COMPONENT(ParticleSystem)
  public:
    // Seconds one cycle of emission lasts.
    float duration = 5.0f;
    // Starts a new cycle when one ends instead of stopping.
    bool loop = true;
    // Plays whenever the effect becomes active and enabled.
    bool playOnAwake = true;
    Color startColor = Color::white();
    float startLifetime = 1.0f;  // seconds each particle lives
    float startSpeed = 5.0f;     // world units per second
    float startSize = 1.0f;      // world units
    float rateOverTime = 10.0f;  // particles per second

    // Starts from the beginning of a cycle (also when already playing); with `withChildren` the
    // effects of the object's active descendants start too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // True from Play until Stop, or, without `loop`, until `duration` has passed.
    bool isPlaying() const { return playing_; }
    // Seconds of game time into the current cycle.
    float time() const { return time_; }
    // Every effect that plays, in the order they started, for the app that draws them.
    static const std::vector<ParticleSystem*>& playingEffects();
    ~ParticleSystem() override;

    void Serialize(Fields& f) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Advances a playing effect once per frame (idle effects are not visited).
    void Advance();
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
