/*
 * Turns each contact of an armed area attack into damage, a push and a stun.
 */
#include "game/battle/boss/BossStrike.h"

#include "game/battle/unit/Unit.h"

namespace vex {

namespace {

constexpr float kKnockBackSeconds = 0.5f;

} // namespace

VEX_COMPONENT(PaladinSkills);
VEX_COMPONENT(ThorShockwave);

void BossStrike::Describe(Fields& fields) {
    fields("knockBackRatio", _knockBackRatio);
    fields("stunDuration", _stunDuration);
}

void BossStrike::Init(Unit& owner, int damage) {
    Strike::Init(damage, owner.GetTeam());
    _owner = &owner;
    // Done last, so that damage, team and owner are set before a contact can use them.
    SetArmed(true);
}

void BossStrike::OnTriggerEnter(Collider& other) {
    // Null means that nobody was hurt, so nobody is pushed or stunned either.
    if (Unit* enemy = Hurt(other))
        KnockBackOrStun(*enemy);
}

void BossStrike::KnockBackOrStun(Unit& enemy) const {
    const float x = enemy.Position().x;
    // At the default 0.5, a boss at x 2 pushes an enemy from 3 to 3.5. An enemy at exactly 2 goes
    // left, to 1.5.
    const float away = x > _owner.Position().x ? _knockBackRatio : -_knockBackRatio;
    Tween::MoveX(enemy.Self(), x + away, kKnockBackSeconds);
    enemy.Stun(_stunDuration);
}

} // namespace vex
