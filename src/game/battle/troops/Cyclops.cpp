/*
 * Switches the beam on when a strong attack lands, and off when it completes or is interrupted.
 */
#include "game/battle/troops/Cyclops.h"

#include "engine/core/Numbers.h"
#include "game/battle/effects/LazerBeam.h"
#include "game/config/GameConstant.h"

namespace vex {

VEX_COMPONENT(Cyclops);

void Cyclops::Describe(Fields& fields) {
    Troop::Describe(fields);
    fields("effectLazerBeam", _effectLazerBeam);
    fields("damageRatioSkill", _damageRatioSkill);
}

void Cyclops::Attack() {
    AttackInCycle(GameConstant::ANIM_UNIT_SKILL);
}

void Cyclops::LandAttack(const std::string& animation) {
    if (IsStrongAttack()) {
        PlaySoundSkill();
        // At 35 percent, a damage of 200 gives the beam 70. The ordinary blow still follows below.
        _effectLazerBeam->SwitchOn(Percent(_damage, _damageRatioSkill), _team);
    }
    Troop::LandAttack(animation);
}

void Cyclops::OnCompleteSkill() {
    _effectLazerBeam->SwitchOff();
    OnCompleteAttack();
}

// A broken-off attack may not reach OnCompleteSkill, and the beam would stay on.
void Cyclops::Interrupt() {
    _effectLazerBeam->SwitchOff();
    Troop::Interrupt();
}

} // namespace vex
