/*
 * Turns the way to the target into a direction and a speed, both growing out of the distance.
 */
#include "game/battle/projectiles/LobAim.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

constexpr float kDistanceRatio = 1.3f;
constexpr float kXRatio = 4;
constexpr float kYRatio = 0.5f;
constexpr float kStraightBound = 3.5f;
constexpr float kMaxForce = 9.5f;
constexpr float kTilt = 30;

} // namespace

LobShot AimLob(Vec2 shotPoint, Vec2 target, float face) {
    const Vec2 way = target + kAimOffset - shotPoint;
    const float across = std::abs(way.x);
    const float force = glm::length(way) * kDistanceRatio;
    if (across <= kStraightBound)
        return {.direction = Normalized(way), .force = force, .isStraight = true, .isUnique = true};

    const float lobForce = force + kXRatio / across + way.y * kYRatio;
    // From (0, 0) to a target at (4, 0) the way is (4, 0.5) and the force about 6.5. At (8, 0) it
    // would be about 11.2, so it is capped at 9.5 and the shot may hit others.
    return {.direction = DirectionAt(AngleOf(way) + face * kTilt),
            .force = std::min(lobForce, kMaxForce),
            .isStraight = false,
            .isUnique = lobForce <= kMaxForce};
}

} // namespace vex
