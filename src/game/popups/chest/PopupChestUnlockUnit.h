#pragma once

#include "game/popups/chest/ChestPopup.h"
#include "game/state/Shared.h"

namespace vex {

/// The chest that hands out one first-level troop of each class in `unitUnlockQueue`.
class PopupChestUnlockUnit : public ChestPopup, public PopupChestUnlockUnitShared {
private:
    void OnEnabled() override { Display(Rarity::Legendary); }
    /// The next arrival at home lists the classes of a chest left shut again.
    void OnDisabled() override { unitUnlockQueue.clear(); }
    RewardList Grant() override;
};

} // namespace vex
