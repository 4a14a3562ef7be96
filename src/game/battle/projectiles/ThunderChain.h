#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// The bolt between two fighters. Its node's `Line` draws it, and its `Flipbook` ends it.
class ThunderChain : public Component {
public:
    /// Stretches it between two points of the world.
    void Lighten(Vec2 srcPos, Vec2 desPos);
};

} // namespace vex
