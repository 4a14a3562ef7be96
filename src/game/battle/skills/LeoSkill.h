#pragma once

#include "game/battle/skills/MagicCircle.h"

namespace vex {

/// The circle that stuns. It is spent some time before it fades.
class LeoSkill : public MagicCircle {
public:
    /// `duration` is that of each stun.
    void Init(float duration, Team team);

private:
    void Affect(Unit& enemy) override;

    float _duration = 0;
};

} // namespace vex
