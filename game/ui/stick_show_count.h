#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/id_and_num.h"

namespace UI::Panel {

// A counter badge of the in-game screen: the colour of one content id and the cups of it still
// to deliver. It is what counts the deliveries down, on the shared record.
class StickShowCount : public engine::Component {
    ENGINE_COMPONENT(StickShowCount)
  public:
    std::shared_ptr<IdAndNum> _idAndNum;

    // Takes the very record of the level controller, shows its colour and count, and
    // registers for the deliveries of its id. An id past the colour list throws
    // std::out_of_range.
    void Init(std::shared_ptr<IdAndNum> idType);

    void Serialize(engine::Fields& f) override;

  private:
    // One cup delivered: one less, whatever `count` says.
    void ChangeCount(int count);

    engine::Ref<engine::Image> _imgShow;
    engine::Ref<engine::Text> _txtCount;
    // Colour per content id, indexed by the id.
    std::vector<engine::Color> _lColor;
};

}  // namespace UI::Panel
