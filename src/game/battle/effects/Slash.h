#pragma once

#include "game/battle/effects/Strike.h"

namespace vex {

/// The wave of an `IronTitan`. It glides sideways and hurts each enemy on its way once.
class Slash : public Strike, public TriggerHandler {
public:
    /// `direction` is 1 for right and -1 for left.
    void Init(float direction, float speed, int damage, Team team);

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Handle<Collider>> _hurtBodies;
};

} // namespace vex
