/*
 * Ordinary arrows leave by two paths: `Hit` follows the timed wind-up, and `HitOnEvent` an
 * animation event. The skill runs as a routine of its own, dropping arrows one after another.
 */
#include "game/battle/heroes/Everlin.h"

#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/battle/projectiles/Arrow.h"

namespace vex {

namespace {

constexpr int kRainArrows = 10;
constexpr Vec2 kRainHeight{0, 4.5f};
constexpr float kRainForce = 2;
constexpr float kShortestGap = 0.1f;
constexpr float kLongestGap = 1;

} // namespace

VEX_COMPONENT(Everlin);

void Everlin::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("arrow", _arrow);
    fields("shotPoint", _shotPoint);
}

void Everlin::Hit() {
    if (Unit* target = _target.Living())
        Lob(_arrow, *_shotPoint, *target, _damage);
}

void Everlin::HitOnEvent(const std::string& animation) {
    // The event also comes from other animations, so the name is checked before an arrow flies.
    if (Unit* target = _target.Get(); target && IsAttackName(animation))
        Lob(_arrow, *_shotPoint, *target, _damage);
}

void Everlin::Skill() {
    StartRoutine(RainArrows());
}

Routine Everlin::RainArrows() {
    // The targets are picked once, before the first arrow falls.
    const UnitList targets =
        BattleField::Instance->FindRandomTargetsInfrontOfFace(*this, kRainArrows);
    for (Unit* target : targets) {
        // A null entry costs neither an arrow nor a pause.
        if (!target)
            continue;
        _skill.InstantiateAt<Arrow>(target->Position() + kRainHeight)
            .ShootFromAbove(*target, _damage, kRainForce);
        // With ten targets the rain lasts between 1 and 10 seconds.
        co_await Seconds(Random::Range(kShortestGap, kLongestGap));
    }
}

} // namespace vex
