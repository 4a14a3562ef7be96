#pragma once

#include "engine/scene/Template.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {

class BluePlayer;

/// An enemy who shoots at the hero after each of its moves in the castle.
class ArcherEnemy : public RedEnemy {
public:
    /// The seconds that an arrow takes over so many world units.
    static float FlightTime(float distance);

    void Describe(Fields& fields) override;

    /// Draws, aims and looses. The hero counts the damage itself.
    void DoAction(BluePlayer& player);

private:
    const char* AttackAnimation() const override;

    Routine Shoot(Handle<BluePlayer> player);
    /// Leans back from one angle to another, so that the bow points up or down.
    void Lean(float from, float to, float seconds);
    void LooseArrow(BluePlayer& player);

    Template _objectArrow;
};

} // namespace vex
