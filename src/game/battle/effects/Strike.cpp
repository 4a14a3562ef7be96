#include "game/battle/effects/Strike.h"

#include "game/battle/unit/Unit.h"

namespace vex {

Unit* BodyOwner(const Collider& collider) {
    return collider.Tag() == "Body" ? collider.Self().GetInParents<Unit>() : nullptr;
}

void Strike::Init(int damage, Team team) {
    _damage = damage;
    _team = team;
}

Unit* Strike::Hurt(const Collider& body) const {
    Unit* unit = BodyOwner(body);
    if (!unit || unit->GetTeam() == _team || unit->IsDead())
        return nullptr;
    unit->GetDamage(_damage);
    return unit;
}

void Strike::SetArmed(bool armed) {
    Self().Require<Collider>().SetEnabled(armed);
}

} // namespace vex
