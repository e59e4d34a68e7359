#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"

namespace lib::tuvo::Tool::LineRenderer {

// Turns the corner points of a drawn line into a smooth chain of cubic Bézier curves, and can
// bake the line into a mesh collider.
class LineRendererSmoother : public engine::Component {
    ENGINE_COMPONENT(LineRendererSmoother)
  public:
    engine::Ref<engine::LineRenderer> Line;
    std::vector<engine::Vector3> InitialState{engine::Vector3::zero()};
    float SmoothingLength = 2.0f;
    int SmoothingSections = 10;

    // Replaces the line's n points by SmoothingSections × (n − 1) points along n − 1 curves.
    // The line needs at least three points; a shorter one is left as it is (with an error line).
    void Smooth();
    // Bakes the line into the object's mesh collider (added when there is none), its triangles
    // listed once each way round so that the collider has no back.
    void GenerateMeshCollider();

    void Serialize(engine::Fields& f) override;
};

}  // namespace lib::tuvo::Tool::LineRenderer
