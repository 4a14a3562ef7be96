/*
 * Lets the one-shot strike handle a contact first, then removes the bomb's owner.
 */
#include "game/battle/effects/Bomb.h"

#include "game/battle/unit/Unit.h"

namespace vex {

VEX_COMPONENT(Bomb);

void Bomb::Init(int damage, Team team, Unit& owner) {
    Strike::Init(damage, team);
    _owner = &owner;
}

void Bomb::OnTriggerEnter(Collider& other) {
    OneShotStrike::OnTriggerEnter(other);
    // Empty once the owner is gone, so nothing is removed twice.
    if (Unit* owner = _owner)
        owner->Remove();
}

} // namespace vex
