#pragma once

#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"
#include "game/battle/boss/BossCycle.h"
#include "game/battle/unit/Unit.h"

namespace vex {

/// What both bosses share. A boss stands alone in a `BossFormation`, cannot be stunned, hits
/// harder as its health falls, attacks by its `BossCycle` and drops the chests.
class Boss : public Unit {
public:
    void Describe(Fields& fields) override;

    void Init(Team team, int row, int health, int damage, int level, Rarity rarity) override;
    void GetDamage(int damage) override;
    void Stun(float) override {}

protected:
    /// Each runs as its attack hits, beside the blow at the target, and must end in `Action`.
    virtual void StrongAttack() = 0;
    virtual void Ultimate() = 0;

    /// The damage of an area effect of the strong attack, and of the ultimate.
    int StrongDamage() const;
    int UltimateDamage() const;
    /// Measured against its full health, of which a resumed fight may start with a part.
    bool IsWounded() const override;
    /// As hard as an ultimate, give or take `extra`.
    void ShakeCamera(float extra = 0) const;
    /// A normal attack is one of the first so many attack names.
    virtual int NormalAttackCount() const { return Count(_attackNames); }

private:
    void OnCreated() override;
    void Attack() override;
    void HandleAnimationEvent(const TrackEntry& entry, const std::string& event) override;
    void OnCompleteSkill() override { OnCompleteAttack(); }
    void PlaySoundAttack() override;
    std::string AnimationOf(BossCycle::Blow blow) const;
    void DropChest();

    /// Added to the fraction of its health that is gone, to scale its damage.
    int _damageRatioByMissingHP = 1;
    /// In percent of its damage.
    int _damageRatioSkill = 35;
    int _damageRatioUltSkill = 20;
    float _shakeValue = 4;
    float _timeShaking = 0.5f;
    std::string _animStrongAttack;
    Template _chestReward;

    int _baseDamage = 0;
    BossCycle _cycle;
};

} // namespace vex
