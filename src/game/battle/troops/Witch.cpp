/*
 * Throws a potion at the attack event, in the colour of her side and level.
 */
#include "game/battle/troops/Witch.h"

#include "engine/animation/Rig.h"

namespace vex {

VEX_COMPONENT(Witch);

void Witch::Describe(Fields& fields) {
    RangedTroop::Describe(fields);
    fields("objectPotion", _objectPotion);
    fields("shotPoint", _shotPoint);
}

void Witch::Stun(float duration) {
    _animIdle = "idle_2";
    RangedTroop::Stun(duration);
}

void Witch::LandAttack(const std::string&) {
    PlaySoundAttack();
    // The target may have died during the throw, so a new one is sought; with no enemy left,
    // nothing is thrown.
    if (Unit* target = RenewTarget())
        ThrowPotion(*target);
}

void Witch::ThrowPotion(Unit& target) const {
    const Node& potion = Lob(_objectPotion, *_shotPoint, target, _damage);
    // A player's witch of level 3 throws a "blue_3" potion.
    const std::string side = _team == Team::Player ? "blue_" : "red_";
    potion.GetInChildren<Rig>()->SetSkin(side + std::to_string(_level));
}

} // namespace vex
