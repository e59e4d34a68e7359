#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/board/i_quad_map.h"
#include "lib/serialisation/i_in_fo.h"

struct QuadInfo;
class ICellRecord;

// The handle of a cell. Everyone outside a cell holds these (in lists, grids, as counterparts)
// and reaches the cell component through them; both lookups are cached after the first use.
class Quad : public engine::Component {
    ENGINE_COMPONENT(Quad)
  public:
    // The cell component on this object, or null when there is none.
    IQuadMap* quadBase();
    // The record of the component here that owns one, when that record is a cell record; null
    // otherwise.
    QuadInfo* quadBaseInfo();

    void Serialize(engine::Fields& f) override;

  private:
    engine::Ref<IQuadMap> _iQuadMap;
    engine::Ref<Wyx::Plugin::IInFo> _iInfo;
    engine::Ref<ICellRecord> cellRecord_;
};
