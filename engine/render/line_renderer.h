#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh;

// A polyline: an ordered list of points, in world space unless `useWorldSpace` is off (then
// in the object's local space), drawn `widthMultiplier` wide.
class LineRenderer final : public Component {
    ENGINE_COMPONENT(LineRenderer)
  public:
    bool useWorldSpace = true;
    float widthMultiplier = 0.1f;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Keeps the first points; new ones are at the origin.
    void positionCount(int count);
    // Throws std::out_of_range for an index outside [0, positionCount).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Replaces `mesh` with a flat ribbon along the line, `widthMultiplier` wide and facing up
    // (two vertices per point, two triangles per segment). With `useTransform` the ribbon is
    // given in this object's local space, so that it lines up with the line when placed by
    // this object's transform; otherwise in world space.
    void BakeMesh(Mesh& mesh, bool useTransform) const;

    void Serialize(Fields& f) override;

  private:
    Vector3 WorldPoint(int index) const;

    std::vector<Vector3> positions_;
};

}  // namespace engine
