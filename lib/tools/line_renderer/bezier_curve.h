#pragma once

#include <array>
#include <vector>

#include "engine/math/vector3.h"

namespace lib::tuvo::Tool::LineRenderer {

// A cubic Bézier curve: start, first handle, second handle, end.
class BezierCurve {
  public:
    std::array<engine::Vector3, 4> Points{};

    BezierCurve() = default;
    explicit BezierCurve(const std::array<engine::Vector3, 4>& points) : Points(points) {}

    engine::Vector3 StartPosition() const { return Points[0]; }
    engine::Vector3 EndPosition() const { return Points[3]; }

    // The point at `t`, clamped to [0, 1].
    engine::Vector3 GetSegment(float t) const;
    // `subdivisions` points at t = i / subdivisions for i = 0 … subdivisions − 1 (the end
    // point is not among them).
    std::vector<engine::Vector3> GetSegments(int subdivisions) const;
};

}  // namespace lib::tuvo::Tool::LineRenderer
