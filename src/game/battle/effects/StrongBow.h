#pragma once

#include "game/battle/effects/OneShotStrike.h"

namespace vex {

/// The blast of a `Shotgun`'s special shot, which also pushes its victims away and stuns them.
class StrongBow : public OneShotStrike {
public:
    void Describe(Fields& fields) override;

    void Init(const Unit& owner, int damage, Team team);

private:
    void OnHurt(Unit& enemy) override { KnockBack(enemy); }
    void KnockBack(Unit& enemy) const;

    /// How far it pushes.
    float _knockBackRatio = 0.5f;
    float _stunDuration = 1;
    float _ownerX = 0;
};

} // namespace vex
