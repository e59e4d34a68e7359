#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

// A 2D collider in the world x–y plane made of one or more closed outlines (paths) of points
// in the object's local space. Physics2D finds the enabled ones on active objects of the
// running scene.
class PolygonCollider2D final : public Component {
    ENGINE_COMPONENT(PolygonCollider2D)
  public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Throws std::out_of_range for an index outside [0, pathCount).
    const std::vector<Vector2>& GetPath(int index) const;
    // Sets path `index`, adding empty paths up to it; a negative index throws.
    void SetPath(int index, std::vector<Vector2> points);

    // Whether the circle around `point` (world x and y) with `radius` meets the area inside
    // the outlines (even-odd) or touches an outline.
    bool OverlapsCircle(Vector2 point, float radius) const;

    void Serialize(Fields& f) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<std::vector<Vector2>> paths_;
};

// Queries over the 2D colliders.
class Physics2D {
  public:
    // The earliest made collider on a layer of `layerMask` that the circle meets, or null.
    static PolygonCollider2D* OverlapCircle(Vector2 point, float radius, int layerMask);
};

}  // namespace engine
