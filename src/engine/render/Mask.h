#pragma once

#include "engine/render/Visual.h"

namespace vex {

VEX_ENUM(MaskShape, Rectangle, Ellipse);

/// Clips the node's descendants, but not its own graphics, to its rectangle or to the ellipse
/// within it. A graphic marked `cutout` shows only outside its nearest mask.
class Mask : public Visual {
public:
    MaskShape shape = MaskShape::Rectangle;

    void Describe(Fields& fields) override;
    void CopyLook(Node& target) const override;

    bool Contains(Vec2 worldPoint) const;
    /// The shape's corners in the node's units, counter-clockwise.
    void Outline(std::vector<Vec2>& corners) const;

private:
    Mask* AsMask() final { return this; }
};

} // namespace vex
