#pragma once

#include "game/common/Popup.h"
#include "game/state/Shared.h"

namespace vex {

class ItemReward;

/// Shows the best that one of the configured chests holds, and opens the chest for an ad.
class PopupMysteryChest : public Popup, public PopupMysteryChestShared {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { isShowFirstTime = false; }

    void ShowBestReward(const RewardConfig& best);
    void OpenOnClick();
    void Open();

    Handle<ItemReward> _bestReward;
    std::string _chestId;
    Reward _reward;
};

} // namespace vex
