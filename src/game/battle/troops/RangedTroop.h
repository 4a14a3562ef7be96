#pragma once

#include "engine/scene/Template.h"
#include "game/battle/troops/Troop.h"

namespace vex {

/// A troop that attacks from a distance, in any direction.
class RangedTroop : public Troop {
protected:
    bool IsTargetInRange(Vec2 direction) override { return IsWithinShot(direction); }
    void OnCompleteSkill() override { Action(); }
};

} // namespace vex
