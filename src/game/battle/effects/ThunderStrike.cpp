/*
 * A routine drops the bolts one by one, and each shows its side's effect and hurts the enemies
 * around it at once.
 */
#include "game/battle/effects/ThunderStrike.h"

#include "engine/physics/Physics.h"

namespace vex {
namespace {

/// A bolt hurts within a circle that stands on the ground.
constexpr float kRadius = 0.5f;

} // namespace

VEX_COMPONENT(ThunderStrike);

void ThunderStrike::Describe(Fields& fields) {
    fields("thunderBlue", _thunderBlue);
    fields("thunderRed", _thunderRed);
    fields("numberOfThunder", _numberOfThunder);
    fields("durationBetweenThunder", _durationBetweenThunder);
    fields("distanceBetweenThunder", _distanceBetweenThunder);
}

Routine ThunderStrike::SpawnThunder(float direction) {
    for (int i = 0; i < _numberOfThunder; ++i) {
        // With the defaults and direction 1, the bolts fall 0, 1.6 and 3.2 to the right, half a
        // second apart.
        StrikeAt(Position() + Vec2(_distanceBetweenThunder * static_cast<float>(i) * direction, 0));
        co_await Seconds(_durationBetweenThunder);
    }
}

void ThunderStrike::StrikeAt(Vec2 ground) const {
    (_team == Team::Player ? _thunderBlue : _thunderRed).InstantiateAt(ground);
    // The centre is raised by the radius, so the circle touches the ground at its lowest point.
    for (const Handle<Collider>& body : Physics::OverlapCircle(ground + Vec2(0, kRadius), kRadius))
        Hurt(*body);
}

} // namespace vex
