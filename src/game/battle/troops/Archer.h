#pragma once

#include "game/battle/troops/RangedTroop.h"

namespace vex {

/// Sometimes steps aside between two arrows. The team skill is a volley at up to five enemies.
class Archer : public RangedTroop {
public:
    void Describe(Fields& fields) override;

private:
    void LandAttack(const std::string& animation) override;
    Routine IOnCompleteAttack() override { return PauseWithSideStep(); }

    void ShootArrow(Unit& target, const Node& shotPoint, int damage) const;
    void Shoot5Arrows();

    Template _arrowBlue;
    Template _arrowRed;
    Handle<Node> _shotPoint;
    Handle<Node> _shotPoint5Arrows;
};

} // namespace vex
