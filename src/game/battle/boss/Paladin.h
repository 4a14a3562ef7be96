#pragma once

#include "engine/audio/Sound.h"
#include "game/battle/boss/Boss.h"

namespace vex {

class BossStrike;

/// The boss who sends a shock wave along the ground, and whose ultimate is an explosion.
class Paladin : public Boss {
public:
    void Describe(Fields& fields) override;

private:
    void StrongAttack() override { BaseSkill(); }
    void Ultimate() override { SuperAttackSkill(); }

    void BaseSkill();
    void SuperAttackSkill();
    Routine IESkill();
    Routine IEUltExplosionSkill();
    BossStrike& CreateInFront(const Template& effect) const;

    Template _paladinSkillFX;
    Template _paladinUltSkillFX;
    Sound _audioSkill;
    Sound _audioUltSkill;
    Sound _audioUltSkillExplosion;
};

} // namespace vex
