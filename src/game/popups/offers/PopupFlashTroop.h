#pragma once

#include "engine/core/RunValue.h"
#include "game/common/Popup.h"
#include "game/state/Shared.h"

namespace vex {

class Image;
class Label;

/// Gives one troop for an ad: after a merge the troop that it is opened with, and otherwise one of
/// the `FlashTroopOffers`, whose stock it leaves alone.
class PopupFlashTroop : public Popup, public PopupFlashTroopShared {
public:
    /// Whether there is an offer to show, and the last one was long enough ago.
    static bool CanFollowShop();

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;

    void LoadTroop();
    void ShowUI();
    void GetOnClick();
    void Grant();

    /// By `TimeManager::TimeElapsed`.
    static inline std::optional<int>& _lastTimeShow = RunValue();

    Handle<Node> _unitKeeper;
    Handle<Label> _textUnitName;
    /// The first levels are shown as stars, one for each child; the others as a badge.
    Handle<Node> _starIconLevelContainer;
    Handle<Image> _iconLevel;
    Handle<Label> _textDummyPrice;

    const UnitGroupInfo* _unitInfo = nullptr;
    /// The troop's place in the black market; absent after a merge.
    std::optional<int> _itemOfferId;
};

} // namespace vex
