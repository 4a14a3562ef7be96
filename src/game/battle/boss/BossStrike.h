#pragma once

#include "game/battle/effects/Strike.h"
#include "game/battle/unit/UnitRef.h"

namespace vex {

/// An area attack of a boss: a wave, an explosion, the hammer or a thunder strike. Each time an
/// enemy enters it, that enemy is hurt, knocked away from the boss and stunned.
class BossStrike : public Strike, public TriggerHandler {
public:
    void Describe(Fields& fields) override;

    /// Switches its collider on.
    void Init(Unit& owner, int damage);

private:
    void OnTriggerEnter(Collider& other) override;
    void KnockBackOrStun(Unit& enemy) const;

    float _knockBackRatio = 0.5f;
    float _stunDuration = 1;
    UnitRef _owner;
};

/// The Paladin's wave and explosion.
class PaladinSkills : public BossStrike {};
/// Thor's hammer and thunder.
class ThorShockwave : public BossStrike {};

} // namespace vex
