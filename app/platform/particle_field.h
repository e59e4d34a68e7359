#pragma once

#include <map>
#include <random>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"

namespace cupslide {

// One particle as the renderer draws it: a small block at `position`.
struct ParticleSprite {
    engine::Vector3 position;
    float size;
    engine::Color color;
};

// The particles of the scene's effects: while an effect plays it emits `rateOverTime` a second
// from its object's position, each flying off at `startSpeed` in a random upward direction,
// shrinking and fading over `startLifetime`. Particles already out live on after the effect
// stops or its object is gone. The effects only say when they play; this makes what is seen.
class ParticleField {
  public:
    // Emits for `playing` and moves every particle on by `dt` seconds of game time.
    void Advance(const std::vector<engine::ParticleSystem*>& playing, float dt);
    std::vector<ParticleSprite> Sprites() const;

  private:
    struct Particle {
        engine::Vector3 position, velocity;
        float age, lifetime, size;
        engine::Color color;
    };
    void Emit(const engine::ParticleSystem& effect);

    std::vector<Particle> particles_;
    // Fractions of a particle owed to each playing effect, carried between frames.
    std::map<const engine::ParticleSystem*, float> owed_;
    std::mt19937 random_{20261222u};
};

}  // namespace cupslide
