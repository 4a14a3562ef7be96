/*
 * Launches a shot with or without gravity and watches its height to decide when it lands.
 */
#include "game/battle/projectiles/LobbedProjectile.h"

#include "engine/physics/Body.h"

namespace vex {

void LobbedProjectile::Shoot(Unit& target, int damage, const LobShot& shot) {
    _isStraight = shot.isStraight;
    if (_isStraight)
        _rigidbody->gravityScale = 0;
    const float speed = _isStraight ? shot.force * 2 : shot.force;
    Launch(target, damage, shot.direction * speed, shot.isUnique);
}

void LobbedProjectile::Fly() {
    const float height = Position().y - _targetPosition.y;
    // A shot from below its target's ground must first rise to that height, or it would land in
    // its first frame.
    _isPassHighest = _isPassHighest || height >= 0;
    if ((_isPassHighest && height <= 0) || (_isStraight && HasPassedTarget())) {
        Stop();
        OnLanded();
    }
}

} // namespace vex
