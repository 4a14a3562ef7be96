#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace vex {

/// What the bake's index says of one sprite.
struct SpriteData {
    std::string name;
    /// The texture file's path among the assets, and its full size in pixels.
    std::string texture;
    int width = 0;
    int height = 0;
    /// Counts the different images from 0; sprites that look the same share a number.
    int imageNumber = 0;
    Rect box;
    /// The nine-slice border at the left and bottom, and at the right and top.
    Vec2 borderMin;
    Vec2 borderMax;

    bool IsSliced() const { return borderMin + borderMax != Vec2{}; }
};

} // namespace vex
