/*
 * Builds a line of customers on Awake and sends its head walking once a cup has landed. Stand
 * points are computed first because spawning reads them by index. They are world positions taken
 * from _PosStart, so SetListPosStand must be called again after that transform moves; it does not
 * move figures already spawned.
 */
#include "game/customers/spawn_people.h"

#include <stdexcept>

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/templates/instantiate.h"
#include "engine/tween/tween.h"
#include "game/blocks/coffe.h"
#include "game/customers/stick_simple.h"

StickSimple* SpawnPeople::_stickCurrent() const {
    return _lStickCurrent.empty() ? nullptr : _lStickCurrent.front().get();
}

void SpawnPeople::Awake() {
    spawnPeople();
}

void SpawnPeople::SetListPosStand(int count) {
    _lPosSet.clear();
    const engine::Vector3 s = _PosStart->position();
    // The bound is inclusive: from x = 0, a count of 10 gives 0, -2 and so on to -20, eleven
    // points for ten figures.
    for (int i = 0; i <= count; ++i) _lPosSet.push_back({s.x - 2.0f * static_cast<float>(i), s.y, s.z});
}

void SpawnPeople::spawnPeople() {
    SetListPosStand(kPeople);
    // Only the first template is used, so that entry must be set.
    if (_lStickTemplates.empty() || !_lStickTemplates.front())
        throw std::runtime_error("SpawnPeople has no customer template");
    for (int index = 0; index < kPeople; ++index) {
        engine::GameObject* go = engine::Instantiate(*_lStickTemplates.front(), _PosStart.get());
        auto* figure = go ? go->GetComponent<StickSimple>() : nullptr;
        if (!figure) throw std::runtime_error("the customer template has no StickSimple");
        go->transform()->position(_lPosSet[static_cast<std::size_t>(index)]);
        // The angle is relative to _PosStart; the head is turned differently from those behind it.
        go->transform()->localEulerAngles({0.0f, index == 0 ? 180.0f : 90.0f, 0.0f});
        _lStickCurrent.emplace_back(figure);
    }
}

void SpawnPeople::CoffeeAnim(Coffe* coffe) {
    if (!coffe) throw engine::MissingReferenceError("CoffeeAnim was given no cup");
    // The queue may be destroyed during the jump, so the callback holds a checked reference
    // instead of a bare this.
    engine::Ref<SpawnPeople> self(this);
    engine::Tween::Jump(coffe->transform(), _posCoffe->position(), 4.0f, 1, 0.5f)
        .OnComplete([self] {
            if (!self) return;
            StickSimple* head = self->_stickCurrent();
            if (!head) return;
            const engine::Vector3 p = head->transform()->position();
            head->Move(p + engine::Vector3(10.0f, 0.0f, 0.0f), std::nullopt, 0.0f, true);
        });
}

void SpawnPeople::Serialize(engine::Fields& f) {
    f("_PosStart", _PosStart);
    f("_lStickTemplates", _lStickTemplates);
    f("_lPosSet", _lPosSet);
    f("_posCoffe", _posCoffe);
}

ENGINE_REGISTER_COMPONENT(SpawnPeople, "Game.Customers.SpawnPeople", "game")
