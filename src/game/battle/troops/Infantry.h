#pragma once

#include "game/battle/troops/Troop.h"

namespace vex {

/// A close fighter with a team skill: on the player's order it strikes a pose, in which its weapon
/// lights up, and then fights on.
class Infantry : public Troop {
public:
    void Describe(Fields& fields) override;

protected:
    void DoSkillTeamate(const std::string& unitClass) override;
    void OnCompleteSkill() override { Action(); }

private:
    /// Seconds from the order until the weapon lights up.
    float _weaponDelay = 0.75f;
};

} // namespace vex
