#pragma once

#include "engine/scene/Template.h"
#include "game/battle/troops/Troop.h"

namespace vex {

/// Every third blow also breaks the ground in front of him.
class Orc : public Troop {
public:
    void Describe(Fields& fields) override;

private:
    void Attack() override;
    void LandAttack(const std::string& animation) override;
    void OnCompleteSkill() override { OnCompleteAttack(); }

    Template _effectBrokeGround;
    /// Percent of his damage.
    int _damageRatioSkill = 35;
};

} // namespace vex
