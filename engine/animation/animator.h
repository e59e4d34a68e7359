#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Bool = 1, Trigger = 2 };

// A parameter the animator declares in its template; values start at 0 / false.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0.0f;
    bool boolValue = false;  // bools, and triggers while set

    void Serialize(Fields& f);
};

// Which animation an object shows: one of a list of named states (each the clip of the same
// name, which the app plays), the time spent in it, and the parameters its clips read. The
// engine keeps the state; the app poses the object's meshes from it.
class Animator final : public Component {
    ENGINE_COMPONENT(Animator)
  public:
    std::vector<std::string> states;
    // Entered when the animator wakes; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    // Rate at which time in the state runs (1 = as authored).
    float speed = 1.0f;

    // Switches to `stateName` with its time at 0; playing the current state again leaves it
    // running. A name that is not among `states` is logged and changes nothing.
    void Play(std::string_view stateName);
    // Empty before the animator wakes when it has no states.
    const std::string& currentState() const { return current_; }
    bool IsInState(std::string_view stateName) const { return current_ == stateName; }
    // Seconds of game time (times `speed`) since the current state was entered.
    float timeInState() const { return timeInState_; }
    bool HasState(std::string_view stateName) const;

    // Parameters are looked up by name and kind; an undeclared name, or a parameter of another
    // kind, is logged and changes nothing (getters then give 0 / false).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    void Serialize(Fields& f) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    AnimatorParameter* Find(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* Find(std::string_view name, AnimatorParameterType type) const;

    std::string current_;
    float timeInState_ = 0.0f;
};

}  // namespace engine
