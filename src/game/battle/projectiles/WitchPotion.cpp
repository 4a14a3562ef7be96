/*
 * Both ways a flight can end spawn the same explosion template where the flask is, then destroy
 * the flask. Only a hit calls `Init`, which gives the explosion its damage and target team.
 */
#include "game/battle/projectiles/WitchPotion.h"

#include "game/battle/effects/PotionExplosionAoE.h"

namespace vex {
namespace {

constexpr int kSplashDamagePerHundred = 30;

} // namespace

VEX_COMPONENT(WitchPotion);

void WitchPotion::Describe(Fields& fields) {
    LobbedProjectile::Describe(fields);
    fields("posionExplosion", _posionExplosion);
}

void WitchPotion::OnHit(Unit&) {
    _posionExplosion.InstantiateAt<PotionExplosionAoE>(Position())
        .Init(_damage / 100 * kSplashDamagePerHundred, _targetTeam);
    Self().Destroy();
}

void WitchPotion::OnLanded() {
    _posionExplosion.InstantiateAt(Position());
    Self().Destroy();
}

} // namespace vex
