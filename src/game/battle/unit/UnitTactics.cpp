// Ways of fighting that some troops and heroes share: shooting, side steps and ambushes.
#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/projectiles/LobbedProjectile.h"
#include "game/battle/unit/Unit.h"
#include "game/config/GameConstant.h"

#include <algorithm>

namespace vex {

namespace {

constexpr float kStepChance = 0.3f;
constexpr float kStepLength = 0.5f;
constexpr std::array<Vec2, 4> kStepDirections{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
constexpr float kAmbushGap = 0.5f;

} // namespace

// The random part varies the reach from shot to shot: with a range of 5, a draw of 0.4 lets the
// unit shoot up to 4.4 away.
bool Unit::IsWithinShot(Vec2 direction) const {
    return glm::length(direction) <= _attackRangeMax + Random::Value() - 1;
}

// Keeps the present target while it lives. The result is null when the search finds nobody, so
// callers must test it.
Unit* Unit::RenewTarget() {
    if (_target.IsDead())
        FindTarget();
    return _target.Living();
}

Node& Unit::Lob(const Template& projectile, const Node& shotPoint, Unit& target, int damage) const {
    const Vec2 from = shotPoint.Position();
    auto& shot = projectile.InstantiateAt<LobbedProjectile>(from);
    shot.Shoot(target, damage, AimLob(from, target.Position(), Facing()));
    return shot.Self();
}

Routine Unit::PauseWithSideStep() {
    const float stepSeconds = RandomMove();
    // The step is paid for out of the attack delay: a delay of 1 second with a step of 0.25 leaves
    // 0.75 to wait. A step longer than the delay leaves no wait, never a negative one.
    co_await Seconds(std::max(_attackDelay - stepSeconds, 0.0f));
    DecideAfterAttack();
}

// Returns the seconds that the step will take, or 0 when the unit stays where it is. It does not
// wait for the step to end.
float Unit::RandomMove() {
    if (Random::Value() >= kStepChance) {
        _skeleton->Play(_animIdle, true);
        return 0;
    }
    Vec2 goal = Position() + Random::Pick(kStepDirections) * kStepLength;
    goal.y = std::clamp(goal.y, GameConstant::MAP_BOUNDARY_Y_MIN, GameConstant::MAP_BOUNDARY_Y_MAX);
    // Timed for the full step, even where the map's edge cuts it short: at speed 2 it takes 0.25
    // seconds.
    const float seconds = kStepLength / _realSpeed;
    const TrackEntry run = _skeleton->Play(_animMove, true);
    _tweener = Tween::Move(Self(), goal, seconds).SetEase(Ease::Linear).OnComplete([this, run] {
        // Anything begun meanwhile must play to its end, or the fight loop would never go on.
        if (_skeleton->Current() == run)
            _skeleton->Play(_animIdle, true);
    });
    return seconds;
}

// A null target is allowed and clears the old one. The count tells how many units have claimed a
// target, and a claimant's death takes its own share back in `Collapse`.
void Unit::Claim(Unit* target) {
    _target = target;
    if (target)
        ++target->enemyMeleeCount;
}

void Unit::FindFurthestTarget() {
    const BattleField& field = *BattleField::Instance;
    Claim(field.Mode() == GameMode::Boss
              ? field.FindTargetOf(*this)
              : BattleField::FindFurthestUnit(Position(), field.GetEnemiesOf(*this)));
}

// Which side is behind depends on the half of the map, not on where the target faces: x = 3 gives
// 3.5, x = -3 gives -3.5, and 0 counts as the left half.
Vec2 Unit::BehindTarget() const {
    const Vec2 target = _target.Position();
    return target + Vec2(target.x > 0 ? kAmbushGap : -kAmbushGap, 0);
}

} // namespace vex
