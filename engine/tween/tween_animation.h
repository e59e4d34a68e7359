#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_options.h"

namespace engine {

// What a TweenAnimation animates on its own object. Stored in templates as numbers.
enum class TweenAnimationType {
    Move = 0,        // world position to endValueV3
    LocalMove = 1,   // local position to endValueV3
    Scale = 2,       // local scale to endValueV3
    PunchScale = 3,  // local scale punched by endValueV3 (vibrato, elasticity)
    Fade = 4,        // opacity of the object's first fadeable component to endValueFloat
};

// A tween set up in a template or scene: screens use these for their show and hide animations
// and address them by id. With autoGenerate the tween is built before the object's first frame
// (and plays at once with autoPlay); otherwise the owner builds it with CreateTween and drives
// it with Play, Pause and Restart. onComplete is raised each time the tween completes.
class TweenAnimation : public Component {
    ENGINE_COMPONENT(TweenAnimation)
  public:
    std::string id;
    bool isActive = true;  // off: this animation builds no tween
    float delay = 0.0f;
    float duration = 1.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Scaled;
    bool autoGenerate = true;
    bool autoPlay = true;
    bool autoKill = true;  // off: the tween is kept after completing and can be replayed
    TweenAnimationType animationType = TweenAnimationType::Move;
    Vector3 endValueV3;
    float endValueFloat = 0.0f;
    bool isRelative = false;  // the end value is an offset from the start value
    bool isFrom = false;      // play from the end value to the object's current value
    int vibrato = 10;
    float elasticity = 1.0f;
    EventList onComplete;

    void Serialize(Fields& f) override;

    // Builds the tween from the fields above, replacing any earlier one; it plays at once only
    // with autoPlay. Does nothing when isActive is off. A field value that names no known
    // easing, loop type, update type or animation type, or a fade on an object without a
    // fadeable component, logs one error naming the object and the field and builds nothing.
    void CreateTween();
    // The tween exists (built, not killed, not removed after completing).
    bool hasTween() const { return tween_.active(); }
    const Tween& tween() const { return tween_; }

    void Play();
    void Pause();
    // From the beginning, delay included, playing.
    void Restart();
    void Kill();
    // The same, when `tweenId` is this animation's id (exact, case-sensitive); otherwise nothing.
    void PlayById(std::string_view tweenId);
    void RestartById(std::string_view tweenId);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool CheckFields() const;
    Tween Build();

    Tween tween_;
};

}  // namespace engine
