// A unit's fight loop: find a target, walk, attack, decide again.
#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/BattleField.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitView.h"
#include "game/config/GameConstant.h"

#include <algorithm>

namespace vex {

namespace {

/// Keeps an army from setting off in lockstep.
constexpr float kLongestHesitation = 0.5f;
/// A boss is wide, so it is reached from further away.
constexpr float kBossExtraReach = 0.5f;

// `OnCompleteDead` is reached only through these names, so a template's `animDie` has to be one of
// them for the body to be removed when the animation ends.
bool IsDeathName(std::string_view animation) {
    return animation == "dead" || animation == "dead2" || animation == "die" ||
           animation == "death";
}

} // namespace

void Unit::OnUpdate() {
    const bool canTurn = _health > 0 && _isAction && !_isFreeze && _target;
    // The product is negative only when the target is behind: facing right with the target 2 to
    // the left gives -2. Straight above or below gives 0, and the unit does not turn.
    if (canTurn && ToTarget().x * Facing() < 0)
        _view->TurnAround();
}

void Unit::Action() {
    if (_health <= 0)
        return;
    if (BattleField::Instance->End()) {
        _skeleton->Play(_animIdle, true);
        return;
    }
    // Idling comes first, so that a unit that finds no target is left standing, as `Engage` then
    // does nothing.
    Idle();
    FindTarget();
    Engage();
}

void Unit::Idle() {
    _state = UnitState::Idle;
    _skeleton->Play(_animIdle, true);
}

void Unit::FindTarget() {
    const BattleField& field = *BattleField::Instance;
    Unit* found = nullptr;
    // Only the first search of a close fighter prefers its own row. A ranged unit skips this, and
    // an empty row falls through to the general search.
    if (!IsRangeEnemy() && std::exchange(_isFirstTarget, false))
        found = field.FindNearestUnitSameRow(*this);
    if (!found)
        found = field.FindTargetOf(*this);

    // Finding the same target again must not count this attacker twice.
    if (found && found != _target.Get())
        ++CountOn(*found);
    _target = found;
}

int& Unit::CountOn(Unit& target) const {
    return IsRangeEnemy() ? target.enemyRangeCount : target.enemyMeleeCount;
}

bool Unit::IsTargetInRange(Vec2 direction) {
    const float reach = _attackRangeMax;
    // A reach of 1.2 allows 1.2 across and 0.3 to 0.4 in depth; in a boss fight, 1.7 across and
    // 0.4 to about 0.67 in depth.
    const Vec2 limit = GamePlaySceneShared::gameMode == GameMode::Boss
                           ? Vec2(reach + kBossExtraReach, Random::Range(reach / 3, reach / 1.8f))
                           : Vec2(reach, Random::Range(reach / 4, reach / 3));
    return std::abs(direction.x) <= limit.x && std::abs(direction.y) <= limit.y;
}

void Unit::Engage() {
    if (!_target)
        return;
    // Without this an earlier walk would go on beside the new attack or the new walk.
    _moveRoutine.Stop();
    if (IsTargetInRange(ToTarget()))
        Attack();
    else
        _moveRoutine = StartRoutine(Move());
}

Routine Unit::Move() {
    co_await Seconds(Random::Range(0.0f, kLongestHesitation));
    co_await Chase();
}

Routine Unit::Chase() {
    _state = UnitState::Moving;
    _skeleton->Play(_animMove, true);
    do {
        // In a freeze it neither steps nor looks for another target.
        if (!_isFreeze) {
            if (_target.IsDead()) {
                // `Action` may stop this very routine through `Engage` and start another walk, so
                // nothing may follow it but the return.
                Action();
                co_return;
            }
            // Scaled by the frame's time, so the pace does not depend on the frame rate: at speed
            // 1.5, a frame of 0.02 s moves it 0.03.
            Self().SetPosition(Position() + Normalized(ToTarget()) * _realSpeed * Time::Delta());
        }
        co_await NextFrame();
    } while (!IsTargetInRange(ToTarget()));
    Attack();
}

// Only starts the animation. Its "attack" event lands the hit, and its completion leads to
// `OnCompleteAttack`, which keeps the loop going.
void Unit::Attack() {
    _state = UnitState::Attack;
    _skeleton->Play(Random::Pick(_attackNames));
}

void Unit::HandleAnimationEvent(const TrackEntry&, const std::string& event) {
    if (event != GameConstant::EVENT_ANIM_ATTACK)
        return;
    PlaySoundAttack();
    HitTarget();
}

void Unit::HitTarget() {
    // The target may have died since the attack began, and then the blow hits nobody.
    if (Unit* target = _target.Living())
        target->GetDamage(_damage);
}

void Unit::PlaySoundAttack() {
    if (Random::Looks().Value() >= BattleField::Instance->playSoundProb)
        _view->PlayHitSound();
}

bool Unit::IsAttackName(std::string_view animation) const {
    return std::ranges::find(_attackNames, animation) != _attackNames.end();
}

void Unit::OnAnimationComplete(const TrackEntry& entry) {
    const std::string& name = entry.Name();
    // Attack names are tested first, so a class that lists "skill" among its attacks, as the witch
    // does, completes it as an attack. Names that match nothing, such as those of idling and
    // walking, are ignored.
    if (IsAttackName(name))
        OnCompleteAttack();
    else if (IsDeathName(name))
        OnCompleteDead();
    else if (name == GameConstant::ANIM_UNIT_SKILL_1 || name == GameConstant::ANIM_UNIT_SKILL)
        OnCompleteSkill();
}

void Unit::OnCompleteAttack() {
    // The unit may have been killed in the middle of its swing, and must not decide on another.
    if (_health <= 0)
        return;
    if (_attackDelay > 0)
        StartRoutine(IOnCompleteAttack());
    else
        DecideAfterAttack();
}

Routine Unit::IOnCompleteAttack() {
    // Plays the idle animation without calling `Idle`, so `_state` is not set to idle for the
    // pause.
    _skeleton->Play(_animIdle, true);
    co_await Seconds(_attackDelay);
    DecideAfterAttack();
}

void Unit::DecideAfterAttack() {
    if (_target.IsDead()) {
        _target = {};
        Action();
        return;
    }
    // A living target is kept without a new search, and is chased again if it has moved out of
    // range.
    Idle();
    Engage();
}

} // namespace vex
