#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// A guardian whose skill makes the whole army immortal for a moment.
class Luna : public Hero {
public:
    void Describe(Fields& fields) override;

private:
    void Skill() override;

    /// Shown on each whom she protects.
    Template _effectShield;
};

} // namespace vex
