/*
 * Gathers its joints in world space and leaves the drawing to `Ribbon::DrawThrough`.
 */
#include "engine/animation/Line.h"

namespace vex {

VEX_COMPONENT(Line);

void Line::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points);
    fields("worldSpace", worldSpace);
    fields("from", from);
    fields("to", to);
}

void Line::Draw(Painter& painter) {
    std::vector<Joint> joints;
    // Positions are read at each draw, so the band follows both nodes.
    if (from && to)
        joints = {{from->Position()}, {to->Position()}};
    else
        for (const Vec2& point : points)
            joints.push_back({worldSpace ? point : Self().ToWorld().Point(point)});
    DrawThrough(painter, joints);
}

void Line::SetEnds(Vec2 start, Vec2 end) {
    points = {start, end};
    worldSpace = true;
    // `Draw` prefers the nodes, so they would hide the new points if they stayed set.
    from = to = nullptr;
}

} // namespace vex
