/*
 * Drops a sword on one target. A tween moves the sword while a routine, started at the same
 * moment, times the damage, the effect and the removal of the node.
 */
#include "game/battle/skills/EvanSkill.h"

#include "game/battle/unit/Unit.h"

namespace vex {

namespace {

constexpr float kFallSeconds = 0.9f;
// Shorter than the fall, so the damage comes 0.07 seconds before the sword's tween ends.
constexpr float kImpactSeconds = 0.83f;
constexpr float kLingerSeconds = 2;

} // namespace

VEX_COMPONENT(EvanSkill);

void EvanSkill::Describe(Fields& fields) {
    fields("startHeight", _startHeight);
    fields("sword", _sword);
    fields("effect", _effect);
}

void EvanSkill::Init(Unit& target, int damage) {
    _sword->SetPosition(Position() + Vec2(0, _startHeight));
    Tween::Move(_sword, Position(), kFallSeconds).SetEase(Ease::InExpo);
    StartRoutine(Fall(&target, damage));
}

Routine EvanSkill::Fall(UnitRef target, int damage) {
    co_await Seconds(kImpactSeconds);
    // The target may have died during the wait, so it is looked up again. The effect plays either
    // way.
    if (Unit* unit = target.Living())
        unit->GetDamage(damage);
    _effect->SetActive(true);
    co_await Seconds(kLingerSeconds);
    Self().Destroy();
}

} // namespace vex
