#include "lib/ui/widgets/ui_button_scale.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::Button::UIButtonScale,
                          "lib.tuvo.UI.Button.UIButtonScale", "lib")

namespace lib::tuvo::UI::Button {

void UIButtonScale::Awake() {
    _animation = GetComponent<engine::Animation>();
    UpdateAnimClip();
}

void UIButtonScale::UpdateAnimClip() {
    if (!_animation) _animation = gameObject()->AddComponent<engine::Animation>();
    // A missing clip file logs its error; the button then simply does not animate.
    if (!_animation->clip) _animation->clip = engine::AnimationClip::Load(kClip);
    _animation->playAutomatically = false;
}

void UIButtonScale::OnPointerClick(const engine::PointerEventData&) {
    _animation->Stop();
    _animation->Play();
}

}  // namespace lib::tuvo::UI::Button
