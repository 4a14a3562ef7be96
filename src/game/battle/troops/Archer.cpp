/*
 * Tells the shots apart by the animation that lands: the skill's looses the volley and lights up
 * the weapon, any other a single arrow at the current target.
 */
#include "game/battle/troops/Archer.h"

#include "game/battle/BattleField.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

constexpr int kVolleyArrows = 5;

} // namespace

VEX_COMPONENT(Archer);

void Archer::Describe(Fields& fields) {
    RangedTroop::Describe(fields);
    fields("arrowBlue", _arrowBlue);
    fields("arrowRed", _arrowRed);
    fields("shotPoint", _shotPoint);
    fields("shotPoint5Arrows", _shotPoint5Arrows);
}

void Archer::LandAttack(const std::string& animation) {
    PlaySoundAttack();
    if (animation == GameConstant::ANIM_UNIT_SKILL_1) {
        Shoot5Arrows();
        ShowWeapon();
    } else if (Unit* target = _target.Living()) {
        // If the target has died meanwhile, no arrow flies.
        ShootArrow(*target, *_shotPoint, _damage);
    }
}

void Archer::ShootArrow(Unit& target, const Node& shotPoint, int damage) const {
    Lob(_team == Team::Player ? _arrowBlue : _arrowRed, shotPoint, target, damage);
}

void Archer::Shoot5Arrows() {
    PlaySoundSkill();
    // Each arrow deals half his damage, rounded down, so 15 gives 7. Fewer enemies found means
    // fewer arrows.
    for (Unit* enemy : BattleField::Instance->FindRandomTargetsInfrontOfFace(*this, kVolleyArrows))
        ShootArrow(*enemy, *_shotPoint5Arrows, _damage / 2);
}

} // namespace vex
