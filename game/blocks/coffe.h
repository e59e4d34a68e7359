#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

class ColorMaterial;

// A coffee cup on a block cell: one look per content id, and the take-away holder and trail
// it shows when it leaves through a gate.
class Coffe : public engine::Component {
    ENGINE_COMPONENT(Coffe)
  public:
    // Shows the look of content id `id` and hides the holder. An id without a look shows no
    // cup at all (after one error line): the level still plays.
    void Init(int id);
    // The exit: the holder slides in under the cup, then the cup punches; `actionDone` (may be
    // empty) runs at the end.
    void AnimOut(std::function<void()> actionDone);
    void PlayTrail();

    void Serialize(engine::Fields& f) override;

  private:
    engine::Ref<ColorMaterial> _colorMaterial;
    std::vector<engine::Ref<engine::GameObject>> _lObjCoffee;
    engine::Ref<engine::GameObject> _khayBaybay;
    engine::Ref<engine::ParticleSystem> _effectTrail;
};
