/*
 * Narrows contacts down to living fighters of the other side and deals them the stored damage;
 * subclasses decide when.
 */
#include "game/battle/effects/Strike.h"

#include "game/battle/unit/Unit.h"

namespace vex {

Unit* BodyOwner(const Collider& collider) {
    // Without the tag the result is null, even if a `Unit` stands above the collider.
    return collider.Tag() == "Body" ? collider.Self().GetInParents<Unit>() : nullptr;
}

void Strike::Init(int damage, Team team) {
    _damage = damage;
    _team = team;
}

Unit* Strike::EnemyOf(const Collider& body) const {
    Unit* unit = BodyOwner(body);
    return unit && unit->GetTeam() != _team && !unit->IsDead() ? unit : nullptr;
}

Unit* Strike::Hurt(const Collider& body) const {
    Unit* enemy = EnemyOf(body);
    if (enemy)
        enemy->GetDamage(_damage);
    return enemy;
}

void Strike::SetArmed(bool armed) {
    Self().Require<Collider>().SetEnabled(armed);
}

} // namespace vex
