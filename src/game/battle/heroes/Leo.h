#pragma once

#include "game/battle/heroes/ThunderHero.h"

namespace vex {

/// The thunder hero whose circles stun.
class Leo : public ThunderHero {
public:
    void Describe(Fields& fields) override;

private:
    void Charge(Node& circle) const override;

    float _stunDuration = 0;
};

} // namespace vex
