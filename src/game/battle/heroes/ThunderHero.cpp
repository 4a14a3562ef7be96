/*
 * Hits fire a ball in the colour of the hero's team from his shot point, and the skill creates two
 * circles, which the derived hero charges through `Charge`.
 */
#include "game/battle/heroes/ThunderHero.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/battle/projectiles/ThunderBall.h"

namespace vex {

namespace {

constexpr int kMostRedraws = 20;

} // namespace

void ThunderHero::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("objectThunderBallBlue", _objectThunderBallBlue);
    fields("objectThunderBallRed", _objectThunderBallRed);
    fields("shotPoint", _shotPoint);
}

// When the target is dead, this hit is spent on finding another and no ball flies. The hit of an
// event renews the target and fires in the same call.
void ThunderHero::Hit() {
    if (Unit* target = _target.Living())
        FireThunderBall(*target);
    else
        FindTarget();
}

void ThunderHero::HitOnEvent(const std::string&) {
    if (Unit* target = RenewTarget())
        FireThunderBall(*target);
}

void ThunderHero::FireThunderBall(Unit& target) const {
    const Template& ball = _team == Team::Bot ? _objectThunderBallRed : _objectThunderBallBlue;
    ball.InstantiateAt<ThunderBall>(_shotPoint->Position()).Fire(target, _damage);
}

void ThunderHero::Skill() {
    const UnitList& enemies = BattleField::Instance->GetEnemiesOf(*this);
    if (enemies.empty())
        return;
    const Unit* first = Random::Pick(enemies);
    const Unit* second = Random::Pick(enemies);
    // A lone enemy gets both circles. With two enemies each redraw fails half the time, so the
    // bound ends the loop and a double is still possible, if very rare.
    for (int redraw = 0; Count(enemies) > 1 && second == first && redraw < kMostRedraws; ++redraw)
        second = Random::Pick(enemies);
    for (const Unit* enemy : {first, second})
        Charge(CreateSkill(enemy->Position()));
}

} // namespace vex
