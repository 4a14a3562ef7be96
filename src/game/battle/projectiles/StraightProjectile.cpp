/*
 * Aims once, at a point slightly above the target's feet, and does not steer afterwards. A miss is
 * destroyed as soon as it is past, a hit only after a delay.
 */
#include "game/battle/projectiles/StraightProjectile.h"

#include "engine/animation/Particles.h"
#include "game/battle/projectiles/LobAim.h"
#include "game/battle/unit/Unit.h"

namespace vex {
void StraightProjectile::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields("force", _force);
    fields("fadeSeconds", _fadeSeconds);
    fields("figure", _figure);
}

void StraightProjectile::Fire(Unit& target, int damage) {
    const Vec2 way = target.Position() + kAimOffset - Position();
    Launch(target, damage, Normalized(way) * _force, true);
}

void StraightProjectile::Fly() {
    if (!HasPassedTarget())
        return;
    Stop();
    Self().Destroy();
}

void StraightProjectile::OnHit(Unit&) {
    _figure->SetActive(false);
    for (Particles* sparks : Self().GetAllInChildren<Particles>())
        sparks->Stop();
    // The sparks are children of this node, so destroying it at once would cut them off.
    After(_fadeSeconds, [this] { Self().Destroy(); });
}

} // namespace vex
