/*
 * Keeps a current state by name, runs its clip's clock and poses the parts that the clips' tracks
 * point to. Update advances the clocks and then calls Pose, which binds tracks to transforms
 * whenever the clip list has changed and mixes each part from its blend start towards its target.
 * Play records the present pose as that blend start and sets the clocks to zero. Parameters sit
 * beside this; the posing path reads them only for a clip's pace.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"

namespace engine {
namespace {

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

}  // namespace

void AnimatorParameter::Serialize(Fields& f) {
    f("name", name);
    f("type", type);
    f("floatValue", floatValue);
    f("boolValue", boolValue);
}

bool Animator::HasState(std::string_view stateName) const {
    return std::find(states.begin(), states.end(), stateName) != states.end();
}

void Animator::Play(std::string_view stateName) {
    if (!HasState(stateName)) {
        Debug::LogWarning("Animator on \"" + name() + "\": no state \"" + std::string(stateName) +
                          "\"");
        return;
    }
    if (current_ == stateName) return;
    // Reads the transforms as they are now, so a change of state halfway through a blend carries
    // on from the half-blended pose without a jump.
    CaptureBlendStart();
    current_ = std::string(stateName);
    timeInState_ = 0.0f;
    clipTime_ = 0.0f;
    blendTime_ = 0.0f;
}

// Null entries are skipped and the first clip with the state's name wins. The pointer is borrowed
// from `clips`, so it must not be kept across changes to that list.
const AnimationClip* Animator::currentClip() const {
    for (const auto& clip : clips)
        if (clip && clip->name() == current_) return clip.get();
    return nullptr;
}

// Makes one binding for each distinct pair of path and property across all clips, not just the
// current one, so that Pose can return a part to rest when the current clip leaves it alone. The
// rest pose is whatever the part holds at this moment.
void Animator::Bind() {
    bindings_.clear();
    // The copy lets Pose notice a changed list. It is taken even if parts turn out to be missing,
    // so their warnings come once per binding pass and not every frame.
    boundClips_ = clips;
    for (const auto& clip : clips) {
        if (!clip) continue;
        for (const AnimationClip::Track& track : clip->tracks()) {
            const bool known = std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
                return b.path == track.path && b.property == track.property;
            });
            if (known) continue;
            Transform* part = track.path.empty() ? transform() : transform()->Find(track.path);
            if (!part) {
                Debug::LogWarning("Animator on \"" + name() + "\": clip \"" + clip->name() +
                                  "\" animates \"" + track.path + "\", which is not below it");
                continue;
            }
            Binding b{Ref<Transform>(part), track.path, track.property, {}, {}, {}, {}};
            b.rest = track.property == AnimationClip::Property::LocalPosition ? part->localPosition()
                                                                              : part->localScale();
            b.restRotation = part->localRotation();
            // Starting from rest makes the first state blend in from the rest pose, and covers a
            // Play that came before there were bindings to capture.
            b.from = b.rest;
            b.fromRotation = b.restRotation;
            bindings_.push_back(std::move(b));
        }
    }
}

void Animator::CaptureBlendStart() {
    for (Binding& b : bindings_) {
        if (!b.part) continue;
        b.fromRotation = b.part->localRotation();
        b.from = b.property == AnimationClip::Property::LocalPosition ? b.part->localPosition()
                                                                      : b.part->localScale();
    }
}

// A parameter with the right name but another kind is passed over too, and the clip then runs at
// pace 1.
float Animator::SpeedMultiplier(const AnimationClip& clip) const {
    if (clip.speedParameter().empty()) return 1.0f;
    for (const AnimatorParameter& p : parameters)
        if (p.name == clip.speedParameter() && p.type == AnimatorParameterType::Float)
            return p.floatValue;
    return 1.0f;
}

void Animator::Pose() {
    if (boundClips_ != clips) Bind();
    if (bindings_.empty()) return;
    const AnimationClip* clip = currentClip();
    // With a duration of 0.2 and 0.05 blended so far, the weight is 0.25; from 0.2 on it stays 1.
    // A duration of 0 skips the division and shows the target at once.
    const float weight =
        transitionDuration > 0.0f ? std::min(1.0f, blendTime_ / transitionDuration) : 1.0f;
    for (Binding& b : bindings_) {
        if (!b.part) continue;
        // Stays null when the state has no clip or its clip does not key this property; the target
        // below is then the rest pose.
        const AnimationClip::Track* track = nullptr;
        if (clip)
            for (const AnimationClip::Track& t : clip->tracks())
                if (t.path == b.path && t.property == b.property) track = &t;
        switch (b.property) {
            case AnimationClip::Property::LocalEulerAngles: {
                // Keys are interpolated as plain angles and only then turned into a quaternion, so
                // keys of 0 and 350 pass through 175 instead of taking the short way round. Only
                // the blend between states uses Slerp.
                const Quaternion target =
                    track ? Quaternion::Euler(AnimationClip::Sample(track->keys, clipTime_))
                          : b.restRotation;
                b.part->localRotation(Quaternion::Slerp(b.fromRotation, target, weight));
                break;
            }
            case AnimationClip::Property::LocalPosition:
            case AnimationClip::Property::LocalScale: {
                const Vector3 target = track ? AnimationClip::Sample(track->keys, clipTime_) : b.rest;
                const Vector3 value = Vector3::LerpUnclamped(b.from, target, weight);
                if (b.property == AnimationClip::Property::LocalPosition)
                    b.part->localPosition(value);
                else
                    b.part->localScale(value);
                break;
            }
        }
    }
}

AnimatorParameter* Animator::Find(std::string_view paramName, AnimatorParameterType type) {
    // Casting const away is sound because this overload runs on a non-const animator.
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(paramName, type));
}

// The first parameter with the name decides: if its kind is wrong the search ends there, even when
// a later one of the same name would fit.
const AnimatorParameter* Animator::Find(std::string_view paramName,
                                        AnimatorParameterType type) const {
    for (const AnimatorParameter& p : parameters) {
        if (p.name != paramName) continue;
        if (p.type == type) return &p;
        Debug::LogWarning("Animator on \"" + name() + "\": parameter \"" + std::string(paramName) +
                          "\" is a " + KindName(p.type) + ", not a " + KindName(type));
        return nullptr;
    }
    Debug::LogWarning("Animator on \"" + name() + "\": no " + KindName(type) + " parameter \"" +
                      std::string(paramName) + "\"");
    return nullptr;
}

void Animator::SetFloat(std::string_view paramName, float value) {
    if (auto* p = Find(paramName, AnimatorParameterType::Float)) p->floatValue = value;
}

float Animator::GetFloat(std::string_view paramName) const {
    const auto* p = Find(paramName, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetBool(std::string_view paramName, bool value) {
    if (auto* p = Find(paramName, AnimatorParameterType::Bool)) p->boolValue = value;
}

bool Animator::GetBool(std::string_view paramName) const {
    const auto* p = Find(paramName, AnimatorParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetTrigger(std::string_view paramName) {
    // Triggers share `boolValue` with bools; the kind check in Find keeps SetBool from changing
    // one.
    if (auto* p = Find(paramName, AnimatorParameterType::Trigger)) p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view paramName) {
    if (auto* p = Find(paramName, AnimatorParameterType::Trigger)) p->boolValue = false;
}

bool Animator::GetTrigger(std::string_view paramName) const {
    const auto* p = Find(paramName, AnimatorParameterType::Trigger);
    return p && p->boolValue;
}

void Animator::Awake() {
    if (!current_.empty()) return;  // played before it woke
    if (!defaultState.empty() && HasState(defaultState))
        current_ = defaultState;
    else if (!defaultState.empty())
        Debug::LogWarning("Animator on \"" + name() + "\": default state \"" + defaultState +
                          "\" is not among its states");
    // Also the fallback after the warning above, so an unknown default state still leaves the
    // animator in its first state.
    if (current_.empty() && !states.empty()) current_ = states.front();
}

void Animator::Update() {
    if (current_.empty()) return;
    // `speed` scales the blend as well: at 2, a transition of 0.2 takes 0.1 s of game time.
    const float dt = Time::deltaTime() * speed;
    timeInState_ += dt;
    blendTime_ += dt;
    if (const AnimationClip* clip = currentClip()) {
        clipTime_ += dt * SpeedMultiplier(*clip);
        const float length = clip->length();
        if (clip->loop() && length > 0.0f) {
            // fmod keeps the sign of the time, so a clip running backwards needs the next line:
            // with length 1, -0.25 becomes 0.75. The length check above avoids a remainder by
            // zero, which would be NaN.
            clipTime_ = std::fmod(clipTime_, length);
            if (clipTime_ < 0.0f) clipTime_ += length;
        } else {
            clipTime_ = std::clamp(clipTime_, 0.0f, length);
        }
        // Checking HasState here keeps Play from logging a warning every frame while the clip
        // rests at its end.
        if (!clip->loop() && clipTime_ >= length && !clip->next().empty() &&
            HasState(clip->next())) {
            // Poses the final frame before Play captures the blend start; otherwise the blend
            // would begin from the previous frame's pose. The next state first poses in the
            // following Update.
            Pose();
            Play(clip->next());
            return;
        }
    }
    Pose();
}

void Animator::Serialize(Fields& f) {
    f("states", states);
    f("defaultState", defaultState);
    f("parameters", parameters);
    f("speed", speed);
    f("clips", clips);
    f("transitionDuration", transitionDuration);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Animator, "engine.Animator", "engine")
