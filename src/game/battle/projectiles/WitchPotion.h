#pragma once

#include "engine/scene/Template.h"
#include "game/battle/projectiles/LobbedProjectile.h"

namespace vex {

/// A thrown flask. It splashes over the side of whoever it hits, and harmlessly on the ground.
class WitchPotion : public LobbedProjectile {
public:
    void Describe(Fields& fields) override;

protected:
    void OnHit(Unit& unit) override;

private:
    void OnLanded() override;

    /// Carries a `PotionExplosionAoE`.
    Template _posionExplosion;
};

} // namespace vex
