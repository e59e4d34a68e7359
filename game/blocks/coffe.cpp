/*
 * Switches a cup's looks by content id and plays its exit. Init hides all looks before showing
 * one, so it can be called again with another id; AnimOut chains slide and punch through
 * completion callbacks.
 */
#include "game/blocks/coffe.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/tween/tween.h"
#include "game/visual/color_material.h"

void Coffe::Init(int id) {
    for (const auto& look : _lObjCoffee)
        if (look) look->SetActive(false);
    // The sign is tested first, because a negative id cast to size_t would become a huge index.
    // With three looks, ids 0 to 2 pass; 3, or an id whose entry is null, is logged.
    if (id >= 0 && static_cast<std::size_t>(id) < _lObjCoffee.size() && _lObjCoffee[id])
        _lObjCoffee[static_cast<std::size_t>(id)]->SetActive(true);
    else
        engine::Debug::LogError(name() + ": no cup look for content id " + std::to_string(id) +
                                " (the cup has " + std::to_string(_lObjCoffee.size()) + ")");
    if (_khayBaybay) _khayBaybay->SetActive(false);
}

void Coffe::AnimOut(std::function<void()> actionDone) {
    engine::Ref<Coffe> self(this);
    auto punch = [self, actionDone = std::move(actionDone)] {
        // The cup may be gone when the slide ends; then neither the punch nor actionDone runs.
        if (!self) return;
        engine::Tween::PunchScale(self->transform(), {0.2f, 0.2f, 0.2f}, 0.25f, 10, 1.0f)
            .OnComplete([actionDone] {
                if (actionDone) actionDone();
            });
    };
    if (!_khayBaybay) {
        punch();
        return;
    }
    _khayBaybay->SetActive(true);
    engine::Tween::LocalMove(_khayBaybay->transform(), engine::Vector3::zero(), 0.75f)
        .OnComplete(std::move(punch));
}

void Coffe::PlayTrail() {
    if (_effectTrail) _effectTrail->Play();
}

void Coffe::Serialize(engine::Fields& f) {
    f("_colorMaterial", _colorMaterial);
    f("_lObjCoffee", _lObjCoffee);
    f("_khayBaybay", _khayBaybay);
    f("_effectTrail", _effectTrail);
}

ENGINE_REGISTER_COMPONENT(Coffe, "Game.Blocks.Coffe", "game")
