/*
 * Runs the clock of particle effects and keeps one shared list of those playing. Play enters an
 * effect in that list and in the TickList, Advance adds each frame's time, and Stop takes it out
 * of both. playing_ mirrors membership of the shared list, so the two must change together.
 */
#include "engine/particles/particle_system.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/tick_list.h"
#include "engine/core/time.h"
#include "engine/serialize/fields.h"

namespace engine {
namespace {

// Never destroyed: effects of a scene still alive at exit leave this list in their destructors.
std::vector<ParticleSystem*>& Playing() {
    static auto* playing = new std::vector<ParticleSystem*>;
    return *playing;
}

}  // namespace

// This is the live list: starting or stopping an effect while iterating over it can invalidate the
// iterators.
const std::vector<ParticleSystem*>& ParticleSystem::playingEffects() {
    return Playing();
}

ParticleSystem::~ParticleSystem() {
    if (playing_) std::erase(Playing(), this);
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        // A restart rewinds the clock but adds no second entry, so the effect keeps its place.
        if (!playing_) Playing().push_back(this);
        playing_ = true;
        time_ = 0.0f;
        TickList::Join(this, [](Component& c) { static_cast<ParticleSystem&>(c).Advance(); });
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>()) p->Play(false);
    if (!gameObject()->activeInHierarchy()) Play(false);  // the walk skips inactive objects
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        if (playing_) std::erase(Playing(), this);
        playing_ = false;
        time_ = 0.0f;
        TickList::Leave(this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Advance() {
    if (!playing_ || !isActiveAndEnabled()) return;
    time_ += Time::deltaTime();
    if (time_ < duration) return;
    // fmod keeps the overshoot: 5.2 s into a 5 s cycle continues at 0.2. A zero duration stops
    // even with loop set.
    if (loop && duration > 0)
        time_ = std::fmod(time_, duration);
    else
        Stop(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
}

void ParticleSystem::Serialize(Fields& f) {
    f("duration", duration);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
    f("startColor", startColor);
    f("startLifetime", startLifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("rateOverTime", rateOverTime);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ParticleSystem, "engine.ParticleSystem", "engine")
