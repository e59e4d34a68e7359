#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace lib::tuvo::Tool {

// Keeps its object at the world position of `following`; switches itself off when there is
// nothing (left) to follow.
class FollowTransform : public engine::Component {
    ENGINE_COMPONENT(FollowTransform)
  public:
    engine::Ref<engine::Transform> following;

    void Serialize(engine::Fields& f) override;

  protected:
    void Update() override;
};

}  // namespace lib::tuvo::Tool
