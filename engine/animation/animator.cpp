#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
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
    current_ = std::string(stateName);
    timeInState_ = 0.0f;
}

AnimatorParameter* Animator::Find(std::string_view paramName, AnimatorParameterType type) {
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(paramName, type));
}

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
    if (current_.empty() && !states.empty()) current_ = states.front();
}

void Animator::Update() {
    if (!current_.empty()) timeInState_ += Time::deltaTime() * speed;
}

void Animator::Serialize(Fields& f) {
    f("states", states);
    f("defaultState", defaultState);
    f("parameters", parameters);
    f("speed", speed);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Animator, "engine.Animator", "engine")
