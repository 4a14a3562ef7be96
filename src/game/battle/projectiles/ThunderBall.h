#pragma once

#include "engine/scene/Template.h"
#include "game/battle/projectiles/StraightProjectile.h"

#include <optional>

namespace vex {

/// A ball of lightning, which can leap on from its target to others of the same side.
class ThunderBall : public StraightProjectile {
public:
    void Describe(Fields& fields) override;

    /// Makes its hit leap on to up to three random others, each of whom takes `damageSpread`.
    void Spread(int damageSpread) { _damageSpread = damageSpread; }

private:
    void OnHit(Unit& unit) override;
    void ChainFrom(Unit& first);

    Template _objectThunderChain;
    Handle<AudioSource> _audioSpreadHit;
    std::optional<int> _damageSpread;
};

} // namespace vex
