#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/templates/object_template.h"

class Coffe;
class StickSimple;

// The queue of customers at the counter: ten figures in a row behind the start point, built
// when the level is created. A cup handed over jumps onto the counter and the customer at the
// head of the line walks away.
class SpawnPeople : public engine::Component {
    ENGINE_COMPONENT(SpawnPeople)
  public:
    static constexpr int kPeople = 10;

    // The head of the line: the first figure spawned (none before the line is built).
    StickSimple* _stickCurrent() const;

    void spawnPeople();
    // count + 1 stand points from the start point along world -x, 2 units apart.
    void SetListPosStand(int count);
    // The cup jumps to the counter point; when it lands the head customer walks 10 units
    // along +x and stands idle.
    void CoffeeAnim(Coffe* coffe);

    const std::vector<engine::Vector3>& lPosSet() const { return _lPosSet; }
    const std::vector<engine::Ref<StickSimple>>& lStickCurrent() const { return _lStickCurrent; }

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Transform> _PosStart;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> _lStickTemplates;
    std::vector<engine::Vector3> _lPosSet;
    std::vector<engine::Ref<StickSimple>> _lStickCurrent;
    engine::Ref<engine::Transform> _posCoffe;
};
