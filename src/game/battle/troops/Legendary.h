#pragma once

#include "game/battle/troops/Troop.h"

namespace vex {

/// A troop whose every third attack is a special one, with an aura, in place of the hit.
/// An enemy of such a class has a rig of its own.
class Legendary : public Troop {
public:
    void Describe(Fields& fields) override;

protected:
    /// At the moment at which the special attack lands.
    virtual void Skill() = 0;
    int SkillDamage() const;

private:
    void Dress() override;
    void Attack() override;
    void LandAttack(const std::string& animation) override;
    void OnAnimationComplete(const TrackEntry& entry) override;
    void Interrupt() override;

    std::string _animSkill;
    std::string _animAura;
    float _skillDamageRatio = 0.5f;
};

} // namespace vex
