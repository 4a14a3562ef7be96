/*
 * Once started, the clone places itself behind its target, plays its entrance and begins to fight
 * a second later, while a timer runs towards its death. In the fight, a finished jump down puts it
 * behind its target again, and the jump up that follows leads into the next attack.
 */
#include "game/battle/heroes/KasimClone.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "game/battle/BattleField.h"
#include "game/config/GameConstant.h"

#include <algorithm>

namespace vex {

namespace {

constexpr float kAppearSeconds = 1;

} // namespace

VEX_COMPONENT(KasimClone);

void KasimClone::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("appearEffect", _appearEffect);
}

void KasimClone::OnStarted() {
    // Kasim can fall in the frame in which he called it.
    if (IsDead())
        return;
    _isImmortal = _isAction = true;
    _realSpeed = _speed;
    FindFurthestTarget();
    AssaultFromBehind();
    StartLasting(Live());
}

void KasimClone::OnLateUpdate() {
    // The clone is not in the list that is counted. With three units level with it or higher up
    // the field its layer is 2, with none it is -1.
    const auto isHigher = [y = Position().y](const Unit* unit) {
        return unit && unit->Position().y >= y;
    };
    SetLayer(static_cast<int>(std::ranges::count_if(BattleField::Instance->AllUnits(), isHigher)) -
             1);
}

void KasimClone::AssaultFromBehind() {
    StandBehindTarget();
    _appearEffect.InstantiateAt(Position(), Self().Parent());
    _skeleton->Play(GameConstant::ANIM_NINJA_JUMP_UP).SetMixDuration(0);
    _skeleton->Queue(_animIdle, true);
    // A stun or a launch cancels this, and starts the fight itself when it ends.
    After(kAppearSeconds, [this] { StartFighting(); });
}

void KasimClone::StandBehindTarget() {
    if (_target)
        Self().SetPosition(BehindTarget());
}

void KasimClone::StartFighting() {
    if (_target)
        OnCompleteAttack();
    else
        Action();
}

void KasimClone::OnAnimationComplete(const TrackEntry& entry) {
    if (entry.Name() == GameConstant::ANIM_NINJA_JUMP_DOWN) {
        // Marks the coming jump up as part of an attack, so that its end starts the fight and
        // clears the mark again.
        _isJumping = true;
        StandBehindTarget();
        _skeleton->Play(GameConstant::ANIM_NINJA_JUMP_UP);
    } else if (entry.Name() == GameConstant::ANIM_NINJA_JUMP_UP &&
               std::exchange(_isJumping, false)) {
        StartFighting();
    } else {
        Hero::OnAnimationComplete(entry);
    }
}

Routine KasimClone::Live() {
    // The entrance does not count as fighting time: with 2 seconds set, it dies 3 seconds after
    // its start.
    co_await Seconds(kAppearSeconds + _timeDestroy);
    Die();
}

void KasimClone::FindTarget() {
    Claim(BattleField::Instance->FindTargetOf(*this));
}

Routine KasimClone::Move() {
    co_await NextFrame();
    co_await Chase();
}

void KasimClone::Die() {
    Log::Info("Die");
    // Both the timer and Kasim's own death lead here, so the second call must do nothing.
    if (!IsDead())
        Collapse();
}

} // namespace vex
