#pragma once

#include "engine/scene/Template.h"
#include "game/battle/troops/Troop.h"

namespace vex {

/// Opens the battle by vanishing, and reappears behind the rearmost enemy. He never hesitates, and
/// no slow holds him back.
class Ninja : public Troop {
public:
    void Describe(Fields& fields) override;
    void GetSlow(int slowPercentage, float duration) override;

private:
    void OnReady() override;
    void FindTarget() override;
    Routine Move() override;
    void OnAnimationComplete(const TrackEntry& entry) override;

    Routine AssaultFromBehind();
    void AppearBehindTarget();

    Template _effectSmoke;
};

} // namespace vex
