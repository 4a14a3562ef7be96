#pragma once

#include "game/common/Popup.h"

namespace vex {

class Label;

/// Ends a lost level. It pays a consolation on its first frame, and offers a plain retry and one
/// with a boost for an ad: a stronger boost after a boosted defeat, and none after that.
class PopupLose : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void Display(int gold, bool firstLoss);

    void RetryOnClick();
    void SuperRetryOnClick();
    void HomeOnClick();

    Handle<Label> _textGold;
    Handle<Node> _btnSuperRetry;
    Handle<Label> _retryText;
    Handle<Label> _damgeText;
    /// Tells the player to go and strengthen the army.
    Handle<Node> _animUpgradeBtnHome;

    /// Whether the battle just lost had the first boost.
    bool _isJustRetry = false;
};

} // namespace vex
