/*
 * Picks one of three shots as an attack starts and settles its effect when the animation's event
 * comes. `Attack` notes in `_isNearAttack` which kind it chose, and `LandAttack` relies on that
 * note, since the target may have moved in between.
 */
#include "game/battle/troops/Shotgun.h"

#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "game/battle/effects/StrongBow.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

// Places in the template's attack names.
constexpr int kFarShot = 0;
constexpr int kCloseShot = 1;
/// The blast bursts just in front of its target.
constexpr float kBlastGap = 0.1f;

} // namespace

VEX_COMPONENT(Shotgun);

void Shotgun::Describe(Fields& fields) {
    RangedTroop::Describe(fields);
    fields("effectStrongBow", _effectStrongBow);
    fields("damageRatioSkill", _damageRatioSkill);
    fields("nearAttackRange", _nearAttackRange);
}

void Shotgun::Validate() {
    if (Count(_attackNames) <= kCloseShot)
        throw DataError("attackNames must hold the far shot and then the close one");
}

void Shotgun::Attack() {
    _state = UnitState::Attack;
    // Close shots count too, so a third attack made at close range uses up that blast.
    CountAttack();
    const Vec2 gap = glm::abs(ToTarget());
    // Depth is judged more strictly: with a range of 1, a target 0.9 across and 0.3 deep is near,
    // but one 0.4 deep is not.
    _isNearAttack = gap.x <= _nearAttackRange && gap.y <= _nearAttackRange / 3;
    if (_isNearAttack)
        _skeleton->Play(_attackNames[kCloseShot]);
    else if (IsStrongAttack())
        _skeleton->Play(GameConstant::ANIM_UNIT_SKILL);
    else
        _skeleton->Play(_attackNames[kFarShot]);
}

void Shotgun::LandAttack(const std::string&) {
    if (_target.IsDead())
        return;
    if (!_isNearAttack)
        PlaySoundAttack();
    if (!_isNearAttack && IsStrongAttack()) {
        // Facing right at a target at x = 4, the blast is placed at 3.9.
        const Vec2 place = _target.Position() - Vec2(Facing() * kBlastGap, 0);
        _effectStrongBow.InstantiateAt<StrongBow>(place).Init(
            *this, Percent(_damage, _damageRatioSkill), _team);
    }
    HitTarget();
}

} // namespace vex
