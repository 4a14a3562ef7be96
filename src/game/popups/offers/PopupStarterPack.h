#pragma once

#include "game/common/Popup.h"

#include <deque>

namespace vex {

class Label;

/// A pack of money and seventy troops, on offer for a day. It closes itself when that is over.
class PopupStarterPack : public Popup {
public:
    /// Starts the day of the offer, unless it is running.
    static void ActiveStarterPack();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Routine ICountdown(int seconds);
    void BuyOnClick();
    void CreateRewards();
    void OnClosePopup(PopupType type);

    Handle<Label> _textTime;
    /// Whether the pack was granted and its pages are being shown.
    bool _isBuy = false;
    /// The pages yet to be shown. Their troops are in the army already.
    std::deque<RewardList> _rewards;
};

} // namespace vex
