#pragma once

#include "engine/audio/Sound.h"
#include "game/battle/boss/Boss.h"

namespace vex {

/// The boss who throws his hammer across the field, and whose ultimate is a thunderstorm.
class Thor : public Boss {
public:
    void Describe(Fields& fields) override;

    /// Also ends a throw.
    void Die() override;

private:
    void StrongAttack() override { ThrowHammer(); }
    /// All but his last attack name.
    int NormalAttackCount() const override { return std::max(Count(_attackNames) - 1, 1); }
    void Ultimate() override { SuperAttackThunder(); }

    void ThrowHammer();
    void SuperAttackThunder();
    void CatchHammer();
    Routine CalEnemiesToDamage();

    Template _thorHammer;
    Template _thorThunderExplode;
    /// Where the hammer leaves his hand, and comes back to it.
    Handle<Node> _throwHammerPos;
    Sound _audioAttackThrowAway;
    Sound _audioAttackTakeBack;
    Sound _audioSkillThunderHammer;

    /// While it flies.
    Handle<Node> _hammer;
};

} // namespace vex
