/*
 * Launches and then damages whatever `EnemyOf` recognises as an enemy on contact; for any other
 * collider it gives null and nothing happens.
 */
#include "game/battle/skills/BlazeSkill.h"

#include "game/battle/unit/Unit.h"

namespace vex {

namespace {

constexpr float kLaunchHeight = 2;
constexpr float kLaunchSpeed = 3.5f;

} // namespace

VEX_COMPONENT(BlazeSkill);

void BlazeSkill::OnTriggerEnter(Collider& other) {
    if (Unit* enemy = EnemyOf(other)) {
        enemy->LaunchIntoTheAir(kLaunchHeight, kLaunchSpeed);
        enemy->GetDamage(_damage);
    }
}

} // namespace vex
