#pragma once

#include "engine/core/Geometry.h"

namespace vex {

/// Shots are aimed this far above their target's feet.
inline constexpr Vec2 kAimOffset{0, 0.5f};

/// How an arrow or a potion leaves its shooter.
struct LobShot {
    /// Of length 1.
    Vec2 direction{};
    /// Its speed, which a straight shot doubles.
    float force = 0;
    /// It flies without gravity.
    bool isStraight = false;
    /// Only its target can stop it. Otherwise anyone of the target's side can.
    bool isUnique = false;
};

/// Aims at a fighter who stands at `target`: straight when near, else in an arc.
/// `face` is 1 for a shooter who looks right and -1 for one who looks left.
LobShot AimLob(Vec2 shotPoint, Vec2 target, float face);

} // namespace vex
