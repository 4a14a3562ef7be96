#pragma once

#include "game/battle/troops/RangedTroop.h"

namespace vex {

/// Fires thunder balls, of which every third leaps on to further enemies.
class Gandalf : public RangedTroop {
public:
    void Describe(Fields& fields) override;

private:
    void Attack() override;
    void LandAttack(const std::string& animation) override;
    void FireThunderBall(Unit& target) const;

    Template _objectThunderBallBlue;
    Template _objectThunderBallRed;
    Handle<Node> _shotPoint;
    /// Percent of his damage that each leap deals.
    int _damageRatioSkill = 35;
};

} // namespace vex
