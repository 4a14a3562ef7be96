#include "game/battle/effects/PotionExplosionAoE.h"

#include "game/battle/effects/Strike.h"
#include "game/battle/unit/Unit.h"

namespace vex {
namespace {

constexpr int kSlowPercentage = 30;
constexpr float kSlowSeconds = 2;

} // namespace

VEX_COMPONENT(PotionExplosionAoE);

void PotionExplosionAoE::Init(int damage, Team team) {
    _damage = damage;
    _team = team;
}

void PotionExplosionAoE::OnTriggerEnter(Collider& other) {
    Self().Require<Collider>().SetEnabled(false);
    Unit* unit = BodyOwner(other);
    if (_team != Team::Bot || !unit || unit->GetTeam() != _team || unit->IsDead())
        return;
    // The splash of a weak potion only slows, and should not show "-0".
    if (_damage > 0)
        unit->GetDamage(_damage);
    unit->GetSlow(kSlowPercentage, kSlowSeconds);
}

} // namespace vex
