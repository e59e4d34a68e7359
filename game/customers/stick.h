#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "game/customers/i_stick.h"
#include "game/customers/stick_move_info.h"
#include "lib/serialisation/obj_spawn_ctl.h"

// The handle on a figure's root: it links the object to its figure component, seen as IStick.
class Stick : public Wyx::Plugin::ObjSpawnCtl {
    ENGINE_COMPONENT(Stick)
  public:
    // The figure, when `stick` is set and is one; else none.
    IStick* iStick() const;
    // None is ignored; anything else becomes `stick` (none when it is no component).
    void iStick(IStick* value);
    // The object's record, when it is a figure's record; else none.
    std::optional<StickMoveInfo> stickInfo();
    void Click();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Component> stick;
};
