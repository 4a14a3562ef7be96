/*
 * Keeps the owner's x from `Init`, then pushes each hurt enemy away from it and stuns it.
 */
#include "game/battle/effects/StrongBow.h"

#include "engine/animation/Tween.h"
#include "game/battle/unit/Unit.h"

namespace vex {
namespace {

constexpr float kPushSeconds = 0.5f;

} // namespace

VEX_COMPONENT(StrongBow);

void StrongBow::Describe(Fields& fields) {
    fields("knockBackRatio", _knockBackRatio);
    fields("stunDuration", _stunDuration);
}

void StrongBow::Init(const Unit& owner, int damage, Team team) {
    Strike::Init(damage, team);
    _ownerX = owner.Position().x;
}

void StrongBow::KnockBack(Unit& enemy) const {
    const float x = enemy.Position().x;
    // With the owner at 2 and a ratio of 0.5, an enemy at 3 goes to 3.5, and one at exactly 2 goes
    // left to 1.5.
    const float push = x > _ownerX ? _knockBackRatio : -_knockBackRatio;
    Tween::MoveX(enemy.Self(), x + push, kPushSeconds);
    enemy.Stun(_stunDuration);
}

} // namespace vex
