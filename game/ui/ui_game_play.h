#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/templates/object_template.h"
#include "engine/ui/text.h"
#include "game/flow/id_and_num.h"
#include "game/ui/stick_show_count.h"
#include "lib/ui/panel_ui.h"

namespace UI::Panel {

// The in-game screen: the level's clock and one counter badge per content id.
class UiGamePlay : public lib::tuvo::UI::BaseUI::PanelUI {
    ENGINE_COMPONENT(UiGamePlay)
  public:
    // Replaces the badges: the old ones go, every per-id callback of the UI hub goes with
    // them, and one new badge per record is made under _transSpawn, in list order.
    void Spawn(IdAndNumList& idTypes);

    // "mm:ss" of whole seconds: 90 → 01:30, 59.9 → 00:59, 6000 → 100:00.
    static std::string FormatTime(float seconds);

    const std::vector<engine::Ref<StickShowCount>>& badges() const { return _lStickShowCounts; }

    void Serialize(engine::Fields& f) override;

  protected:
    // The clock listens to the level's countdown for the life of the screen.
    void Start() override;

  private:
    void Cd(float seconds);

    engine::Ref<engine::Text> _txtTimeCd;
    std::shared_ptr<engine::ObjectTemplate> _stickShowCountTemplate;
    engine::Ref<engine::Transform> _transSpawn;
    std::vector<engine::Ref<StickShowCount>> _lStickShowCounts;
};

}  // namespace UI::Panel
