#pragma once

#include "engine/physics/Collider.h"
#include "game/config/Enums.h"

namespace vex {

/// A potion's splash. It hurts and slows the enemy army's fighters that it touches first, and
/// never the player's. Without `Init` it is only seen.
class PotionExplosionAoE : public Component, public TriggerHandler {
public:
    /// `team` is the side that the potion was thrown at.
    void Init(int damage, Team team);

private:
    void OnTriggerEnter(Collider& other) override;

    int _damage = 0;
    Team _team = Team::Player;
};

} // namespace vex
