#pragma once

#include "engine/scene/Template.h"
#include "game/battle/troops/Troop.h"

namespace vex {

/// A troop that attacks from a distance, in any direction.
class RangedTroop : public Troop {
protected:
    /// Its reach falls short by up to 1, by chance, so that a line of them does not stop as one.
    bool IsTargetInRange(Vec2 direction) override;
    void OnCompleteSkill() override { Action(); }

    /// Its target, or a new one if that has died. Null when no enemy is left.
    Unit* RenewTarget();
    /// Shoots a new `LobbedProjectile` from `shotPoint`, and gives its node.
    Node& Lob(const Template& projectile, const Node& shotPoint, Unit& target, int damage) const;
};

} // namespace vex
