#pragma once

#include "engine/animation/Ribbon.h"

namespace vex {

/// A textured line through points, or between two nodes wherever they go.
class Line : public Ribbon {
public:
    std::vector<Vec2> points;
    /// Whether `points` are in the world, not in the node's units.
    bool worldSpace = false;
    /// While both are set they take the place of `points`.
    Handle<Node> from;
    Handle<Node> to;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Makes it a straight line between two points of the world.
    void SetEnds(Vec2 start, Vec2 end);
};

} // namespace vex
