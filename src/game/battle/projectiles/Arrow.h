#pragma once

#include "engine/render/Image.h"
#include "game/battle/projectiles/LobbedProjectile.h"

namespace vex {

/// Turns along its flight. One that misses stays stuck in the ground until the scene ends.
class Arrow : public LobbedProjectile {
public:
    void Describe(Fields& fields) override;

    /// Drops it from where it is, with `force` as its first speed. Only `target` can be hit.
    void ShootFromAbove(Unit& target, int damage, float force);

private:
    void OnStarted() override { TurnAlongFlight(); }
    void Fly() override;
    void OnHit(Unit& unit) override;
    void OnLanded() override;
    void TurnAlongFlight();

    Handle<Image> _renderer;
    Sprite _imgArrowLand;
    Handle<Node> _trail;
    /// Where a landed arrow is drawn: under every fighter.
    int _landedOrder = 0;
};

} // namespace vex
