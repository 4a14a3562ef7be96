/*
 * Answers from the unit itself while its handle still finds it, and from the shared remains
 * afterwards, so that side and position can be asked for at any time.
 */
#include "game/battle/unit/UnitRef.h"

#include "game/battle/unit/Unit.h"

namespace vex {

UnitRef::UnitRef(Unit* unit) : _unit(unit), _remains(unit ? unit->_remains : nullptr) {}

Unit* UnitRef::Living() const {
    return _unit && !_unit->IsDead() ? Get() : nullptr;
}

Team UnitRef::GetTeam() const {
    if (_unit)
        return _unit->GetTeam();
    return _remains ? _remains->team : Team::Player;
}

Vec2 UnitRef::Position() const {
    if (_unit)
        return _unit->Position();
    return _remains ? _remains->position : Vec2{};
}

} // namespace vex
