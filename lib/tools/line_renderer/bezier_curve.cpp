/*
 * Evaluates a cubic Bézier curve from its four control points, singly or as a run of samples.
 */
#include "lib/tools/line_renderer/bezier_curve.h"

#include <algorithm>

namespace lib::tuvo::Tool::LineRenderer {

engine::Vector3 BezierCurve::GetSegment(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * u * Points[0] + 3.0f * t * u * u * Points[1] + 3.0f * t * t * u * Points[2] +
           t * t * t * Points[3];
}

std::vector<engine::Vector3> BezierCurve::GetSegments(int subdivisions) const {
    std::vector<engine::Vector3> segments;
    // A count of zero or less skips the loop, so the result is empty and nothing is divided by 0.
    for (int i = 0; i < subdivisions; ++i)
        segments.push_back(GetSegment(static_cast<float>(i) / static_cast<float>(subdivisions)));
    return segments;
}

}  // namespace lib::tuvo::Tool::LineRenderer
