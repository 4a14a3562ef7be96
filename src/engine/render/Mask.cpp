/*
 * Tests points against a mask's shape and gives its outline, both from the node's local rectangle.
 */
#include "engine/render/Mask.h"

namespace vex {

VEX_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
    fields("shape", shape);
}

void Mask::CopyLook(Node& target) const {
    target.Add<Mask>().shape = shape;
}

bool Mask::Contains(Vec2 worldPoint) const {
    const Affine& toWorld = Self().ToWorld();
    const Rect rect = Self().LocalRect();
    const Vec2 point = toWorld.Inverse().Point(worldPoint);
    // A node scaled to nothing contains no point.
    if (toWorld.Determinant() == 0 || !rect.Contains(point))
        return false;
    // Dividing by the size turns the ellipse into a circle of radius 0.5: in 200 by 100, 80 right
    // and 40 up gives a length of about 0.57, outside.
    return shape == MaskShape::Rectangle ||
           glm::length((point - rect.Center()) / rect.Size()) <= 0.5f;
}

void Mask::Outline(std::vector<Vec2>& corners) const {
    constexpr int ellipseCorners = 96;
    const Rect rect = Self().LocalRect();
    if (shape == MaskShape::Rectangle) {
        corners = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
        return;
    }
    corners.clear();
    for (int i = 0; i < ellipseCorners; ++i)
        corners.push_back(rect.Center() +
                          rect.Size() * 0.5f * DirectionAt(360.0f * i / ellipseCorners));
}

} // namespace vex
