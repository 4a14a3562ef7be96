#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace vex {

/// A point or a direction. Y points up; angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

/// `direction` at length 1, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 direction);
/// The angle from the positive x axis to `direction`.
float AngleOf(Vec2 direction);
/// The unit vector at `degrees` from the positive x axis.
Vec2 DirectionAt(float degrees);
/// Goes at most `step` from `from` towards `to`, never past it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const {
        return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
    }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    /// Negative when the transform mirrors; 0 when it flattens.
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A flattened transform has no inverse, and gives one that maps everything to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
};

} // namespace vex
