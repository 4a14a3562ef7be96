#pragma once

#include "game/battle/troops/RangedTroop.h"

namespace vex {

/// His shots hit at once. Every third is a blast that knocks back and stuns, unless his target
/// stands so near that it takes a close shot.
class Shotgun : public RangedTroop {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void Attack() override;
    void LandAttack(const std::string& animation) override;
    void OnCompleteSkill() override { OnCompleteAttack(); }

    Template _effectStrongBow;
    /// Percent of his damage.
    int _damageRatioSkill = 20;
    float _nearAttackRange = 1;
    bool _isNearAttack = false;
};

} // namespace vex
