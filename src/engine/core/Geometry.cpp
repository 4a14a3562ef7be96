/*
 * Works out vectors, rectangles and 2D transforms on top of glm, with `Inverse` and `Bounds` going
 * through the `Direction` and `Point` of a transform.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace vex {

Vec2 Normalized(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 1e-5f ? direction / length : Vec2{};
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

Vec2 DirectionAt(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return glm::distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict, so rectangles that merely share an edge do not overlap, though `Contains` counts the
    // edge as inside.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : DirectionAt(degrees);
    return {
        {right.x * scale.x, right.y * scale.x}, {-right.y * scale.y, right.x * scale.y}, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f)
        return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // Needs the two axes set just above: it takes the origin back through them, so that the old
    // origin maps to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute axes add up to the farthest corner: a 2 by 2 square turned 45 degrees reaches about
    // 0.71 + 0.71 = 1.41 each way.
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
}

} // namespace vex
