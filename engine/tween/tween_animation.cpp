/*
 * Makes a tween configurable as component data. The fields are loaded through Serialize; Start, or
 * an owner calling CreateTween, checks them, builds the matching tween on this object and applies
 * the settings. The handle is kept in tween_, through which the control methods act, so they do
 * nothing until a tween has been created.
 */
#include "engine/tween/tween_animation.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/tween/fadeable.h"

// Lets the component be created from its type name, as template and scene files do.
ENGINE_REGISTER_COMPONENT(engine::TweenAnimation, "engine.TweenAnimation", "engine")

namespace engine {

// The strings are the keys used in the data. Renaming one cuts existing files off from the field,
// even if the member keeps its name.
void TweenAnimation::Serialize(Fields& f) {
    f("id", id);
    f("isActive", isActive);
    f("delay", delay);
    f("duration", duration);
    f("ease", ease);
    f("loops", loops);
    f("loopType", loopType);
    f("updateType", updateType);
    f("autoGenerate", autoGenerate);
    f("autoPlay", autoPlay);
    f("autoKill", autoKill);
    f("animationType", animationType);
    f("endValueV3", endValueV3);
    f("endValueFloat", endValueFloat);
    f("isRelative", isRelative);
    f("isFrom", isFrom);
    f("vibrato", vibrato);
    f("elasticity", elasticity);
    f("onComplete", onComplete);
}

// The enums are filled from data and may hold any integer, so they are checked before use. The
// first bad field is logged with its number and ends the check.
bool TweenAnimation::CheckFields() const {
    auto fail = [this](const char* field, int value) {
        Debug::LogError("TweenAnimation on '" + name() + "': field '" + field +
                        "' holds unknown value " + std::to_string(value));
        return false;
    };
    if (!IsKnownEase(ease)) return fail("ease", static_cast<int>(ease));
    if (loopType != LoopType::Restart && loopType != LoopType::Yoyo)
        return fail("loopType", static_cast<int>(loopType));
    if (updateType != UpdateType::Scaled && updateType != UpdateType::Unscaled)
        return fail("updateType", static_cast<int>(updateType));
    // A range test that relies on Move being the lowest and Fade the highest value. A type added
    // outside that range is refused here until the bounds are changed, and it needs a case in
    // Build as well.
    const int type = static_cast<int>(animationType);
    if (type < static_cast<int>(TweenAnimationType::Move) ||
        type > static_cast<int>(TweenAnimationType::Fade))
        return fail("animationType", type);
    return true;
}

// endValueV3 serves as the target position, the target scale or the punch, depending on the type;
// only a fade reads endValueFloat. An empty Tween means nothing could be built.
Tween TweenAnimation::Build() {
    Transform* t = transform();
    switch (animationType) {
        case TweenAnimationType::Move:
            return Tween::Move(t, endValueV3, duration);
        case TweenAnimationType::LocalMove:
            return Tween::LocalMove(t, endValueV3, duration);
        case TweenAnimationType::Scale:
            return Tween::Scale(t, endValueV3, duration);
        case TweenAnimationType::PunchScale:
            return Tween::PunchScale(t, endValueV3, duration, vibrato, elasticity);
        case TweenAnimationType::Fade:
            if (auto* fadeable = GetComponent<IFadeable>())
                return Tween::Fade(fadeable, endValueFloat, duration);
            Debug::LogError(
                "TweenAnimation on '" + name() +
                "': field 'animationType' is a fade, but the object has nothing to fade");
            return Tween();
    }
    return Tween();
}

// Replaces the current tween. If the component is inactive or a field is invalid it returns before
// the Kill, and a tween made earlier carries on.
void TweenAnimation::CreateTween() {
    if (!isActive || !CheckFields()) return;
    // Kill without `complete` neither jumps to the end value nor raises onComplete for the old
    // tween.
    tween_.Kill();
    tween_ = Build();
    if (!tween_) return;
    tween_.SetDelay(delay)
        .SetEase(ease)
        .SetLoops(loops, loopType)
        .SetUpdate(updateType)
        .SetAutoKill(autoKill)
        .SetRelative(isRelative)
        .OnComplete([self = Ref<TweenAnimation>(this)] {
            // The list is read when raised: an owner may have replaced it since.
            if (self) self->onComplete.Invoke();
        });
    // From puts the given value on the target at once, so it comes after SetRelative, which
    // decides whether that value is an offset.
    if (isFrom) tween_.From();
    // Tweens start out playing, so autoPlay off means pausing here. With isFrom set, the target
    // has still taken its starting value and waits there for Play.
    if (!autoPlay) tween_.Pause();
}

void TweenAnimation::Play() {
    tween_.Play();
}
void TweenAnimation::Pause() {
    tween_.Pause();
}
void TweenAnimation::Restart() {
    tween_.Restart();
}
void TweenAnimation::Kill() {
    tween_.Kill();
}

// The id acts as a filter: a caller can pass the same id to several animations, and those with
// another id ignore it.
void TweenAnimation::PlayById(std::string_view tweenId) {
    if (tweenId == id) Play();
}

void TweenAnimation::RestartById(std::string_view tweenId) {
    if (tweenId == id) Restart();
}

// Built before the first frame rather than on creation, so that an owner created with the same
// template (a screen gathering its animations) can switch auto-generation off first.
void TweenAnimation::Start() {
    // The hasTween test keeps a tween that an owner created before the first frame from being
    // replaced.
    if (autoGenerate && !hasTween()) CreateTween();
}

// The tween's target is the Transform or the fadeable, not this component, so removing the
// component alone would otherwise leave the tween running.
void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

}  // namespace engine
