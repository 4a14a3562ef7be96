#pragma once

#include "engine/core/RunValue.h"
#include "game/common/Popup.h"
#include "game/state/Shared.h"

namespace vex {

class Button;
class CountTimeSpin;
class Label;
class PopupSpinItem;

/// The lucky spin: wheels that unlock with the player's level, each with a free spin now and then
/// and further ones for ads.
class PopupSpin : public Popup, public PopupSpinShared {
public:
    /// The slot that the last spin landed on.
    static inline int& value = RunValue(0);

    void Describe(Fields& fields) override;
    void CloseOnClick() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override { ShowSpinButton(); }

    void OnInit() { _isSpinning = false; }
    /// Shows the first page, or introduces one that is new.
    void OnDisplay();
    Routine IntroduceNewestPage();
    Routine DelayShowButtonX();
    void ChangePage(int offset);
    Routine RestArrows();
    void ShowSpinButton();
    bool IsPageLocked() const { return currentPage >= _maxPage; }
    bool CanSpin() const { return !_blocked && !_isSpinning && !IsPageLocked(); }

    void LeftButtonOnClick();
    void RightButtonOnClick();
    void SpinOnClick();
    void WatchAdsSpinOnClick();
    void SpinX3OnClick();
    void SpinForAd(const std::string& placement, int ratio, Callback track);
    /// `ratio` is how many times over the slot is paid.
    void Spin(CostCenterSourceType type, int ratio);
    void Land(int slot, CostCenterSourceType type, int ratio);

    std::vector<Handle<PopupSpinItem>> _spinItems;
    Handle<Node> _btnClose;
    Handle<Node> _btnSpin;
    Handle<Node> _btnSpinAds;
    Handle<Node> _btnSpinX3;
    Handle<Button> _leftButton;
    Handle<Button> _rightButton;
    Handle<CountTimeSpin> _countTime;
    /// Tells how long until the shown page's spin is free.
    Handle<Node> _wait;
    Handle<Label> _textWait;

    /// How many pages are unlocked.
    int _maxPage = 0;
    bool _isSpinning = false;
    /// While a new page is being introduced.
    bool _blocked = false;
};

} // namespace vex
