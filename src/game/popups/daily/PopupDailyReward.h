#pragma once

#include "game/common/Popup.h"

namespace vex {

/// The week of login gifts. Today's must be claimed before the popup can be closed; an ad then
/// pays it once more.
class PopupDailyReward : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void LoadItems();
    void ClaimOnClick();
    void ClaimX2OnClick();
    void PayAgain();

    Handle<Node> _btnClaim;
    Handle<Node> _btnX2Reward;
    Handle<Node> _btnClose;
    /// Asks the player to come back tomorrow.
    Handle<Node> _farewell;
    /// Today, as of the opening: the claim moves the model's counter on.
    int _currentRewardId = 0;
};

} // namespace vex
