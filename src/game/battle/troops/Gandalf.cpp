/*
 * Fires a ball in the team's colour when the attack lands, and lets that of a strong attack
 * spread.
 */
#include "game/battle/troops/Gandalf.h"

#include "engine/core/Numbers.h"
#include "game/battle/projectiles/ThunderBall.h"
#include "game/config/GameConstant.h"

namespace vex {

VEX_COMPONENT(Gandalf);

void Gandalf::Describe(Fields& fields) {
    RangedTroop::Describe(fields);
    fields("objectThunderBallBlue", _objectThunderBallBlue);
    fields("objectThunderBallRed", _objectThunderBallRed);
    fields("shotPoint", _shotPoint);
    fields("damageRatioSkill", _damageRatioSkill);
}

void Gandalf::Attack() {
    AttackInCycle(GameConstant::ANIM_UNIT_SKILL_1);
}

void Gandalf::LandAttack(const std::string&) {
    PlaySoundAttack();
    // The target is renewed at the moment of firing; if there is none, no ball is made.
    if (Unit* target = RenewTarget())
        FireThunderBall(*target);
}

void Gandalf::FireThunderBall(Unit& target) const {
    const Template& kind = _team == Team::Player ? _objectThunderBallBlue : _objectThunderBallRed;
    auto& ball = kind.InstantiateAt<ThunderBall>(_shotPoint->Position());
    ball.Fire(target, _damage);
    // The first hit keeps the full damage. At 35 percent, a damage of 80 leaves 28 for each leap.
    if (IsStrongAttack())
        ball.Spread(Percent(_damage, _damageRatioSkill));
}

} // namespace vex
