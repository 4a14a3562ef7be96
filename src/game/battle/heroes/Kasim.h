#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// A reaper whose skill calls three clones, which die with him at the latest.
class Kasim : public Hero {
public:
    void Describe(Fields& fields) override;
    void Die() override;

private:
    void Skill() override;
    Routine CallClones();

    /// How long a clone fights.
    float _skillTime = 3;
    std::vector<Handle<Unit>> _clones;
};

} // namespace vex
