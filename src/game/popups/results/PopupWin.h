#pragma once

#include "engine/scene/Template.h"
#include "game/common/Popup.h"

namespace vex {

class Button;
class ClipPlayer;
class Label;

/// Ends a won level, and every boss fight. It pays and advances the level on its first frame, and
/// then offers three times the gold once more.
class PopupWin : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    struct Spoils {
        /// The level, or the boss level, that was played.
        int level = 0;
        int gold = 0;
        int diamond = 0;
        /// Already part of `gold`.
        int multiplier = 1;
    };

    void OnCreated() override;
    void OnStarted() override;
    void SettleLevel();
    void SettleBoss();
    void Display();
    Routine SyncDisplayUI();

    void ClaimBonusOnClick();
    void ClaimBonus(CostCenterSourceType source);
    void ShowBonusReward(int reward);
    void HomeOnClick();
    void NextOnClick();

    Handle<Label> _textTitle;
    Handle<Label> _textGold;
    Handle<Label> _textDiamond;
    Handle<Node> _boxDiamond;
    /// A card for each troop that a boss dropped, and their row.
    Template _boxUnit;
    Handle<Node> _unitRewards;
    Handle<Node> _xGoldTag;
    Handle<Label> _textXGoldTag;
    Handle<Node> _uiBottom;
    Handle<Button> _btnClaim;
    Handle<ClipPlayer> _btnClaimContainer;
    Handle<Label> _textClaim;
    Handle<Node> _iconAds;
    Handle<Node> _btnNext;
    Handle<Node> _btnHome;
    /// Tells a rich player to go and spend.
    Handle<Node> _animUpgradeBtnHome;

    Spoils _spoils;
    bool _isShowX4RewardAds = false;
    RoutineHandle _animIncreaseGold;
};

} // namespace vex
