/*
 * Turns a row of world positions into a strip with two vertices per joint, one on each edge, and
 * hands it to the painter.
 */
#include "engine/animation/Ribbon.h"

#include "engine/core/Numbers.h"
#include "engine/render/Painter.h"

namespace vex {

void Ribbon::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("width", width);
}

void Ribbon::DrawThrough(Painter& painter, std::span<const Joint> joints) const {
    // Clamping makes an end joint its own missing neighbour, so its direction comes from one side
    // only.
    const auto at = [&](int i) { return joints[std::clamp(i, 0, Count(joints) - 1)].position; };
    float length = 0;
    for (int i = 1; i < Count(joints); ++i)
        length += glm::distance(at(i - 1), at(i));
    // Covers no joints, a single one and joints all in one spot, before `length` becomes a
    // divisor.
    if (length == 0)
        return;

    const float halfWidth = width * glm::length(Self().ToWorld().y) / 2;
    std::vector<Vertex> strip;
    strip.reserve(joints.size() * 2);
    float gone = 0;
    for (int i = 0; i < Count(joints); ++i) {
        gone += glm::distance(at(i - 1), at(i));
        const Vec2 along = Normalized(at(i + 1) - at(i - 1));
        const Vec2 side = Vec2(-along.y, along.x) * halfWidth * joints[i].strength;
        const Color color = kWhite.WithAlpha(joints[i].strength);
        // The sprite is spread by distance, not by joint: joints at 0, 30 and 100 get 0, 0.3 and
        // 1.
        strip.push_back({at(i) - side, {gone / length, 0}, color});
        strip.push_back({at(i) + side, {gone / length, 1}, color});
    }
    painter.UseWorldSpace();
    painter.Strip(sprite, strip);
}

} // namespace vex
