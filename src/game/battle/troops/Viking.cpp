/*
 * Watches each loss of health for the moment to roar, and changes his animations and attack speed
 * only when the roar completes.
 */
#include "game/battle/troops/Viking.h"

#include "engine/animation/Rig.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

constexpr float kPowerTimeScale = 2;

} // namespace

VEX_COMPONENT(Viking);

void Viking::Describe(Fields& fields) {
    Troop::Describe(fields);
    fields("powerAttackNames", _powerAttackNames);
}

void Viking::GetDamage(int damage) {
    Troop::GetDamage(damage);
    // The half is a whole number: of 101 health it is 50, so he roars at 49 but not at 50.
    if (_onPower || _health <= 0 || _health >= _baseHealth / 2)
        return;
    _onPower = true;
    // A walk left running would reach the target and play an attack over the roar.
    _moveRoutine.Stop();
    _skeleton->Play(GameConstant::ANIM_UNIT_SKILL_1);
    PlaySoundSkill();
}

void Viking::Attack() {
    Troop::Attack();
    _skeleton->Current().SetSpeed(_attackTimeScale);
}

void Viking::OnCompleteSkill() {
    _attackTimeScale = kPowerTimeScale;
    _attackNames = _powerAttackNames;
    _animIdle = "power_idle";
    _animMove = "power_run";
    Action();
}

} // namespace vex
