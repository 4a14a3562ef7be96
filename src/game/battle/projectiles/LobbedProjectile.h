#pragma once

#include "game/battle/projectiles/LobAim.h"
#include "game/battle/projectiles/Projectile.h"

namespace vex {

/// A projectile that is aimed with `AimLob`, and falls to the ground when it misses.
class LobbedProjectile : public Projectile {
public:
    void Shoot(Unit& target, int damage, const LobShot& shot);

protected:
    void Fly() override;
    /// After it has stopped on the ground.
    virtual void OnLanded() = 0;

private:
    bool _isStraight = false;
    /// It has been as high as the ground that its target stood on.
    bool _isPassHighest = false;
};

} // namespace vex
