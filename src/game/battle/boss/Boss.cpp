/*
 * Runs the part of the fight that both bosses share: setup, damage that grows with wounds, and the
 * step from attack cycle to blow. An attack has two halves: `Attack` counts it and starts its
 * animation, and the animation's hit event later asks the cycle which blow lands. Health share and
 * stage come from the `BossFormation` on the battlefield, so that must be set before the boss is
 * hurt or attacks.
 */
#include "game/battle/boss/Boss.h"

#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/battle/boss/BossChest.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/boss/BossStage.h"
#include "game/battle/unit/UnitView.h"
#include "game/common/CameraShake.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"

namespace vex {

namespace {

const BossFormation& OwnFormation() {
    return *BattleField::Instance->bossFormation;
}

} // namespace

void Boss::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields("damageRatioByMissingHP", _damageRatioByMissingHP);
    fields("damageRatioSkill", _damageRatioSkill);
    fields("damageRatioUltSkill", _damageRatioUltSkill);
    fields("shakeValue", _shakeValue);
    fields("timeShaking", _timeShaking);
    fields("animStrongAttack", _animStrongAttack);
    fields("chestReward", _chestReward);
}

void Boss::OnCreated() {
    Unit::OnCreated();
    Listen(GameController::onDropChestFromBoss, &Boss::DropChest);
}

void Boss::Init(Team team, int row, int health, int damage, int level, Rarity rarity) {
    Unit::Init(team, row, health, damage, level, rarity);
    // Kept apart from `_damage`, so that each rescaling starts from the same number and repeated
    // hits do not compound.
    _baseDamage = damage;
    ShowWounds();
}

bool Boss::IsWounded() const {
    // Widened before doubling, since an int would overflow above 1,073,741,823. Exactly half is
    // not wounded: of 1000, 499 counts and 500 does not.
    return std::int64_t{_health} * 2 < OwnFormation().BossMaxHP();
}

void Boss::GetDamage(int damage) {
    Unit::GetDamage(damage);
    if (BattleField::Instance->devMode == DevMode::Simulator)
        GameController::BossTakeDamageSimulator(_health);
    else
        GameController::BossTakeDamage(_health);

    // Read after `Unit::GetDamage`, so that this hit already counts. With a base damage of 200, a
    // ratio of 1 and a quarter of the health left, `missing` is 0.75, `fury` 1.75 and the new
    // damage 350.
    const float missing = 1 - OwnFormation().HealthShare();
    const float fury = missing + static_cast<float>(_damageRatioByMissingHP);
    _damage = Truncate(fury * static_cast<float>(_baseDamage));
}

void Boss::Attack() {
    // Repeated at each attack from silver on, which is harmless because only the first call
    // changes the cycle. It must precede `Begin`, so that the attack being counted can already be
    // the ultimate.
    if (OwnFormation().Stage() >= BossStage::kSilver)
        _cycle.Empower();
    _state = UnitState::Attack;
    _skeleton->Play(AnimationOf(_cycle.Begin()));
}

std::string Boss::AnimationOf(BossCycle::Blow blow) const {
    if (blow == BossCycle::Blow::Ultimate)
        return GameConstant::ANIM_UNIT_SKILL;
    if (blow == BossCycle::Blow::Strong)
        return _animStrongAttack;
    return _attackNames.at(Random::Range(0, NormalAttackCount()));
}

void Boss::HandleAnimationEvent(const TrackEntry&, const std::string& event) {
    if (event != GameConstant::EVENT_ANIM_ATTACK)
        return;
    // The cycle is asked again when the hit event arrives, so an owed ultimate is settled by its
    // hit and not by the start of its animation.
    switch (_cycle.Land()) {
    case BossCycle::Blow::Normal:
        PlaySoundAttack();
        break;
    case BossCycle::Blow::Strong:
        StrongAttack();
        break;
    case BossCycle::Blow::Ultimate:
        Ultimate();
        break;
    }
    HitTarget();
}

void Boss::PlaySoundAttack() {
    _view->PlayHitSound();
}

int Boss::StrongDamage() const {
    // Taken from the current damage, so it grows with the wounds: 400 at 35 percent gives 140.
    return Percent(_damage, _damageRatioSkill);
}

int Boss::UltimateDamage() const {
    return Percent(_damage, _damageRatioUltSkill);
}

void Boss::ShakeCamera(float extra) const {
    CameraShake::Instance()->ShakeCamera(_shakeValue + extra, _timeShaking);
}

void Boss::DropChest() {
    // The formation enters the new stage before the drop is announced, so `Stage()` already names
    // the chest to show.
    _chestReward.InstantiateAt<BossChest>(Position())
        .Drop(OwnFormation().Stage(), BattleField::Instance->chestCorner->Position());
}

} // namespace vex
