#pragma once

#include "game/battle/projectiles/Projectile.h"

namespace vex {

/// Flies in a line at where its target stood, hits nobody else, and vanishes once it is past.
class StraightProjectile : public Projectile {
public:
    void Describe(Fields& fields) override;

    /// Sends it off from where it is.
    void Fire(Unit& target, int damage);

protected:
    /// Its body goes at once, and the sparks that it shed fade.
    void OnHit(Unit& unit) override;

private:
    void Fly() override;

    float _force = 10;
    float _fadeSeconds = 1.5f;
    Handle<Node> _figure;
};

} // namespace vex
