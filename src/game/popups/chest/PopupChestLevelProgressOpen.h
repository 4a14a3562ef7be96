#pragma once

#include "game/popups/chest/ChestPopup.h"

namespace vex {

/// The chest of a milestone: one troop of the chest's grade. The milestone counts as claimed only
/// once the troop is granted, so a chest left shut comes back.
class PopupChestLevelProgressOpen : public ChestPopup {
public:
    /// Two below the best of that class that the player has had, and at least 1.
    static int GetUnitLevel(UnitClass unitClass);

private:
    void OnEnabled() override;
    RewardList Grant() override;

    int _milestone = 0;
    Rarity _grade = Rarity::Common;
};

} // namespace vex
