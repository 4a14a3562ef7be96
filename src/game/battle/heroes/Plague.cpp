/*
 * Both throws deal the same damage at launch. A hit renews the target first, while the skill keeps
 * the current one and throws nothing without it.
 */
#include "game/battle/heroes/Plague.h"

namespace vex {

VEX_COMPONENT(Plague);

void Plague::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("potion", _potion);
    fields("shotPoint", _shotPoint);
    fields("skillShotPoint", _skillShotPoint);
}

void Plague::Hit() {
    if (Unit* target = RenewTarget())
        Lob(_potion, *_shotPoint, *target, _damage);
}

void Plague::Skill() {
    if (Unit* target = _target.Get())
        Lob(_skill, *_skillShotPoint, *target, _damage);
}

} // namespace vex
