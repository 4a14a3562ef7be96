#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <span>

namespace vex {

/// A band along a row of points, with the sprite stretched from the first (its left side) to the
/// last; plain colour without one. What `Line` and `Trail` have in common.
class Ribbon : public Graphic {
public:
    Sprite sprite;
    /// In the node's units.
    float width = 10;

    void Describe(Fields& fields) override;

protected:
    struct Joint {
        /// In the world.
        Vec2 position;
        /// The share of the width and of the opacity that it has here.
        float strength = 1;
    };

    void DrawThrough(Painter& painter, std::span<const Joint> joints) const;
};

} // namespace vex
