/*
 * Sorts his attack events by animation: those of his ordinary attacks go on to `Infantry`, and the
 * rest set off the spear with his damage and team.
 */
#include "game/battle/troops/Pikeman.h"

#include "game/battle/effects/Spear.h"

namespace vex {

VEX_COMPONENT(Pikeman);

void Pikeman::Describe(Fields& fields) {
    Infantry::Describe(fields);
    fields("spear", _spear);
}

void Pikeman::LandAttack(const std::string& animation) {
    if (IsAttackName(animation)) {
        Infantry::LandAttack(animation);
        return;
    }
    PlaySoundAttack();
    PlaySoundSkill();
    _spear->Active(_damage, _team);
}

} // namespace vex
