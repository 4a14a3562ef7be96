#pragma once

#include "game/battle/skills/MagicCircle.h"

namespace vex {

/// The circle that hurts, for as long as it lies.
class KrisSkill : public MagicCircle {
private:
    void Affect(Unit& enemy) override;
};

} // namespace vex
