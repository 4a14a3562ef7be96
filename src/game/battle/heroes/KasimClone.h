#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// Appears behind the rearmost enemy and fights for a while. It is immortal, and in none of the
/// field's lists: nobody aims at it, and its death decides nothing.
class KasimClone : public Hero {
public:
    void Describe(Fields& fields) override;
    /// The seconds for which it fights after its appearance.
    void SetTimeDestroy(float timeDestroy) { _timeDestroy = timeDestroy; }
    void Die() override;
    void UseSkill() override {}

private:
    void OnStarted() override;
    void OnLateUpdate() override;
    void OnReady() override {}
    void OnEnd() override {}
    void FindTarget() override;
    Routine Move() override;
    void OnAnimationComplete(const TrackEntry& entry) override;

    void AssaultFromBehind();
    void StandBehindTarget();
    void StartFighting();
    Routine Live();

    Template _appearEffect;
    float _timeDestroy = 2;
    /// Its entrance is a "jump_up" too, but one that starts no fight.
    bool _isJumping = false;
};

} // namespace vex
