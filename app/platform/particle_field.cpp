/*
 * Simulates all particles in one flat list on the CPU: Advance spawns, moves and then drops the
 * expired, and Sprites works out how the rest look. A particle copies its start values from the
 * effect, so later changes to the effect reach only new particles.
 */
#include "app/platform/particle_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace cupslide {
namespace {

// Enough for every effect of a busy board at once; beyond it new particles wait.
constexpr std::size_t kMaxParticles = 4000;
// Particles fall back a little, so sparkles arc instead of flying off for ever.
constexpr float kGravity = 3.0f;

}  // namespace

void ParticleField::Emit(const engine::ParticleSystem& effect) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    engine::Vector3 dir;
    // Picks points in the upper half of a cube until one lies inside the unit sphere, which
    // spreads directions evenly. Points close to zero are refused because they have no reliable
    // direction.
    do {
        dir = {unit(random_), std::abs(unit(random_)), unit(random_)};
    } while (dir.sqrMagnitude() < 1e-4f || dir.sqrMagnitude() > 1.0f);
    particles_.push_back({effect.transform()->position(), dir.normalized() * effect.startSpeed,
                          0.0f, std::max(effect.startLifetime, 0.01f), effect.startSize,
                          effect.startColor});
}

void ParticleField::Advance(const std::vector<engine::ParticleSystem*>& playing, float dt) {
    std::map<const engine::ParticleSystem*, float> owed;
    for (const engine::ParticleSystem* effect : playing) {
        // At 30 a second and steps of 1/60 s, each frame adds 0.5, so a particle comes out every
        // second frame.
        float due = owed_[effect] + std::max(effect->rateOverTime, 0.0f) * dt;
        for (; due >= 1.0f && particles_.size() < kMaxParticles; due -= 1.0f) Emit(*effect);
        // The cap keeps a full field from building up a debt that would burst out once there is
        // room.
        owed[effect] = std::min(due, 1.0f);
    }
    // Effects missing from `playing` lose their entry here, so no pointer to a destroyed one
    // lingers.
    owed_ = std::move(owed);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

std::vector<ParticleSprite> ParticleField::Sprites() const {
    std::vector<ParticleSprite> out;
    out.reserve(particles_.size());
    for (const Particle& p : particles_) {
        // Above 0, because Advance has removed whatever reached its lifetime. Halfway through,
        // alpha is halved and the size is 0.4 + 0.3 = 0.7 of the start.
        const float left = 1.0f - p.age / p.lifetime;
        engine::Color c = p.color;
        c.a *= left;
        out.push_back({p.position, p.size * (0.4f + 0.6f * left), c});
    }
    return out;
}

}  // namespace cupslide
