/*
 * Bridges a stored component reference and the IStick interface by casting at each access, and
 * reads the figure's record as a typed copy.
 */
#include "game/customers/stick.h"

#include <any>

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

IStick* Stick::iStick() const {
    // A component that does not implement IStick gives null here.
    return dynamic_cast<IStick*>(stick.get());
}

void Stick::iStick(IStick* value) {
    if (!value) return;
    stick = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(value));
}

std::optional<StickMoveInfo> Stick::stickInfo() {
    Wyx::Plugin::IInFo* record = IInFo();
    if (!record) return std::nullopt;
    const std::any info = record->Info();
    // any_cast needs the exact stored type; a record held as a derived type does not match.
    if (const auto* figure = std::any_cast<StickMoveInfo>(&info)) return *figure;
    return std::nullopt;
}

void Stick::Click() {
    if (IStick* figure = iStick()) figure->Click();
}

void Stick::Serialize(engine::Fields& f) {
    f("stick", stick);
}

ENGINE_REGISTER_COMPONENT(Stick, "Game.Customers.Stick", "game")
