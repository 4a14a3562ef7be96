#pragma once

#include "game/battle/effects/Strike.h"

namespace vex {

/// Hurts all that it touches in the step of its first contact, and nothing after that.
class OneShotStrike : public Strike, public TriggerHandler {
protected:
    void OnTriggerEnter(Collider& other) override;
    virtual void OnHurt(Unit& /*enemy*/) {}
};

} // namespace vex
