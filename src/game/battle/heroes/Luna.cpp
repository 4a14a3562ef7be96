/*
 * The skill lays its effect where she stands, then goes through her team's list once, so an ally
 * who joins later gets neither immortality nor shield.
 */
#include "game/battle/heroes/Luna.h"

#include "game/battle/BattleField.h"
#include "game/battle/unit/Stance.h"

namespace vex {

namespace {

constexpr float kImmortalSeconds = 2;

} // namespace

VEX_COMPONENT(Luna);

void Luna::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("effectShield", _effectShield);
}

void Luna::Skill() {
    CreateSkill(Position());
    for (Unit* ally : BattleField::Instance->UnitsOf(_team)) {
        ally->BecomeImmortal(kImmortalSeconds);
        _effectShield.Instantiate(ally->GetStance().Self());
    }
}

} // namespace vex
