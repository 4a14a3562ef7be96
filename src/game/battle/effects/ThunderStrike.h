#pragma once

#include "engine/scene/Template.h"
#include "game/battle/effects/Strike.h"

namespace vex {

/// The row of thunderbolts that a `ThunderBeast` calls down, the first of them on this node.
class ThunderStrike : public Strike {
public:
    void Describe(Fields& fields) override;

    /// `direction` is 1 for right and -1 for left. The row goes on when the beast dies, until its
    /// body is gone.
    void ActiveSkill(float direction) { StartRoutine(SpawnThunder(direction)); }

private:
    Routine SpawnThunder(float direction);
    void StrikeAt(Vec2 ground) const;

    Template _thunderBlue;
    Template _thunderRed;
    int _numberOfThunder = 3;
    float _durationBetweenThunder = 0.5f;
    float _distanceBetweenThunder = 1.6f;
};

} // namespace vex
