/*
 * Thins collider outlines by marking the points to keep and then copying those in their old order.
 * The recursion splits a stretch at its farthest point, so every mark refers to an index in the
 * untouched input.
 */
#include "lib/tools/extension/polygon_collider_extension.h"

#include <cmath>

namespace lib::tuvo::Extension {
namespace {

float DistanceToLine(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // When both ends coincide there is no line to measure from, so the distance to that point is
    // used and a division by zero avoided.
    if (length == 0.0f) return std::hypot(p.x - a.x, p.y - a.y);
    // Twice the triangle's area over its base: p (1, 1) against (0, 0) to (2, 0) gives 2 / 2 = 1.
    return std::abs(dy * p.x - dx * p.y + b.x * a.y - b.y * a.x) / length;
}

void Reduce(const std::vector<engine::Vector2>& points, std::size_t first, std::size_t last,
            float tolerance, std::vector<bool>& keep) {
    float farthest = 0.0f;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToLine(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    // A point exactly at the tolerance is dropped. The index test ends the recursion when all
    // points lie on the line, even for a negative tolerance.
    if (farthest > tolerance && index != first) {
        keep[index] = true;
        Reduce(points, first, index, tolerance, keep);
        Reduce(points, index, last, tolerance, keep);
    }
}

}  // namespace

std::vector<engine::Vector2> PolygonColliderExtension::Simplify(
    const std::vector<engine::Vector2>& points, float tolerance) {
    // Two points or fewer have nothing to drop, and an empty list must not reach front() or size()
    // - 1.
    if (points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    Reduce(points, 0, points.size() - 1, tolerance, keep);
    std::vector<engine::Vector2> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) kept.push_back(points[i]);
    return kept;
}

void PolygonColliderExtension::Optimize(engine::PolygonCollider2D& col, float tolerance) {
    for (int i = 0; i < col.pathCount(); ++i) {
        std::vector<engine::Vector2> path = col.GetPath(i);
        col.SetPath(i, tolerance <= 0.0f ? std::move(path) : Simplify(path, tolerance));
    }
}

}  // namespace lib::tuvo::Extension
