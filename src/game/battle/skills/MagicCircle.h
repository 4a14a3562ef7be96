#pragma once

#include "game/battle/effects/Strike.h"

namespace vex {

/// A circle on the ground. Once it is armed it affects every enemy in it or entering it, each once.
class MagicCircle : public Strike, public TriggerHandler {
protected:
    static constexpr float kArmingSeconds = 0.75f;

    virtual void Affect(Unit& enemy) = 0;
    void OnCreated() override;

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Handle<Unit>> _affected;
};

} // namespace vex
