/*
 * Keeps at most one pretend advert up, holding its description and its screen object separately.
 */
#include "game/publisher/advert_placeholder.h"

#include "engine/core/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "engine/ui/text.h"

void AdvertPlaceholder::Show(Showing advert) {
    Hide();
    // Stored before the template is loaded, so Current() reports the advert even when no screen
    // can be made.
    current_ = std::move(advert);
    const auto screen = engine::ObjectTemplate::Load(kTemplate);
    if (!screen) return;
    engine::GameObject* go = engine::Instantiate(*screen);
    engine::GameObject::DontDestroyOnLoad(go);
    // A template without this label still shows, just without text. A rewarded advert at "shop"
    // reads "Rewarded advert · shop".
    if (engine::Transform* kind = go->transform()->Find("Card/Kind"))
        if (auto* text = kind->GetComponent<engine::Text>())
            text->text = (current_->kind == "rewarded" ? "Rewarded advert" : "Interstitial advert") +
                         (current_->location.empty() ? std::string() : " · " + current_->location);
    screen_ = engine::Ref<engine::GameObject>(go);
}

void AdvertPlaceholder::Hide() {
    current_.reset();
    if (engine::GameObject* go = screen_.get()) engine::Object::Destroy(go);
    // Clearing the reference makes Screen() return none right away, without waiting for the
    // deferred destruction.
    screen_.reset();
}
