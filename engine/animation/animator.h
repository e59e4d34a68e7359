#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"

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

// Which animation an object shows: one of a list of named states, the time spent in it, and
// the parameters its clips read. A state plays the clip of the same name among `clips`: every
// frame the animator poses the parts its tracks name (children by path), blending from the
// pose it had over `transitionDuration` seconds after a change of state. Parts that some clip
// animates but the current one does not go back to the pose they had when the animator first
// posed them. A state without a clip poses nothing.
class Animator final : public Component {
    ENGINE_COMPONENT(Animator)
  public:
    std::vector<std::string> states;
    // Entered when the animator wakes; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    // Rate at which time in the state runs (1 = as authored).
    float speed = 1.0f;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    float transitionDuration = 0.2f;

    // Switches to `stateName` with its time at 0; playing the current state again leaves it
    // running. A name that is not among `states` is logged and changes nothing.
    void Play(std::string_view stateName);
    // Empty before the animator wakes when it has no states.
    const std::string& currentState() const { return current_; }
    bool IsInState(std::string_view stateName) const { return current_ == stateName; }
    // Seconds of game time (times `speed`) since the current state was entered.
    float timeInState() const { return timeInState_; }
    // Seconds into the current state's clip: time in the state times the clip's speed
    // parameter, wrapped into the clip's length when it loops.
    float clipTime() const { return clipTime_; }
    // The clip the current state plays, or null.
    const AnimationClip* currentClip() const;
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
    // One animated property of one part, with the pose it rests in and the pose a change of
    // state blends from.
    struct Binding {
        Ref<Transform> part;
        std::string path;
        AnimationClip::Property property;
        Vector3 rest;
        Quaternion restRotation;
        Vector3 from;
        Quaternion fromRotation;
    };
    void Bind();
    void Pose();
    void CaptureBlendStart();
    // The parameter's value without a warning when it is missing (a clip may name none).
    float SpeedMultiplier(const AnimationClip& clip) const;

    AnimatorParameter* Find(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* Find(std::string_view name, AnimatorParameterType type) const;

    std::string current_;
    float timeInState_ = 0.0f;
    float clipTime_ = 0.0f;
    float blendTime_ = 0.0f;
    std::vector<Binding> bindings_;
    std::vector<std::shared_ptr<AnimationClip>> boundClips_;
};

}  // namespace engine
