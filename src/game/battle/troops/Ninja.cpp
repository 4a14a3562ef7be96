/*
 * Chooses the furthest target at the start, waits a moment and jumps. The end of the jump down
 * moves him behind the target, and the end of the jump up lets him attack. Later targets come from
 * the ordinary search.
 */
#include "game/battle/troops/Ninja.h"

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

constexpr float kLongestWait = 1;

} // namespace

VEX_COMPONENT(Ninja);

void Ninja::Describe(Fields& fields) {
    Troop::Describe(fields);
    fields("effectSmoke", _effectSmoke);
}

void Ninja::GetSlow(int slowPercentage, float duration) {
    Troop::GetSlow(slowPercentage, duration);
    // Restores the full speed after the base class has applied the slow.
    _realSpeed = _speed;
}

void Ninja::OnReady() {
    _isAction = true;
    _realSpeed = _speed;
    _state = UnitState::Idle;
    FindFurthestTarget();
    StartRoutine(AssaultFromBehind());
}

void Ninja::FindTarget() {
    Claim(BattleField::Instance->FindTargetOf(*this));
}

Routine Ninja::Move() {
    co_await NextFrame();
    co_await Chase();
}

Routine Ninja::AssaultFromBehind() {
    // The random wait of up to a second keeps several ninjas from jumping at once.
    co_await Seconds(Random::Range(0.0f, kLongestWait));
    _skeleton->Play(GameConstant::ANIM_NINJA_JUMP_DOWN);
}

void Ninja::OnAnimationComplete(const TrackEntry& entry) {
    if (entry.Name() == GameConstant::ANIM_NINJA_JUMP_DOWN)
        AppearBehindTarget();
    else if (entry.Name() != GameConstant::ANIM_NINJA_JUMP_UP)
        Troop::OnAnimationComplete(entry);
    else if (_target)
        OnCompleteAttack();
    else
        Action();
}

void Ninja::AppearBehindTarget() {
    _effectSmoke.InstantiateAt(Position());
    // The target may be gone by now; he then reappears where he vanished, and Action takes over
    // after the jump.
    if (_target) {
        Self().SetPosition(BehindTarget());
        _effectSmoke.InstantiateAt(Position());
    }
    PlaySoundSkill();
    _skeleton->Play(GameConstant::ANIM_NINJA_JUMP_UP);
}

} // namespace vex
