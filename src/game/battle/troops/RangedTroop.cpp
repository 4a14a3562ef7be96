/*
 * Gives shooters their reach, a target that is still alive when the shot leaves, and the launch of
 * a lobbed projectile.
 */
#include "game/battle/troops/RangedTroop.h"

#include "engine/core/Random.h"
#include "game/battle/projectiles/LobbedProjectile.h"

namespace vex {

bool RangedTroop::IsTargetInRange(Vec2 direction) {
    // With a reach of 5 the limit falls between 4 and 5, drawn anew on each call.
    return glm::length(direction) <= _attackRangeMax + Random::Value() - 1;
}

Unit* RangedTroop::RenewTarget() {
    if (_target.IsDead())
        FindTarget();
    return _target.Living();
}

Node& RangedTroop::Lob(const Template& projectile, const Node& shotPoint, Unit& target,
                       int damage) const {
    const Vec2 from = shotPoint.Position();
    auto& shot = projectile.InstantiateAt<LobbedProjectile>(from);
    shot.Shoot(target, damage, AimLob(from, target.Position(), Facing()));
    return shot.Self();
}

} // namespace vex
