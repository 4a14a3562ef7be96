#pragma once

#include "engine/scene/Template.h"
#include "game/tower/screens/ResultScreen.h"

namespace vex {

class ArrowSpinBonusGold;
class Button;
class LevelMilestone;
class ProcessUnlockBossGirl;
class Rig;

/// The tower's win screen. It pays and unlocks as soon as it is shown, so that leaving early loses
/// nothing, and then offers a bonus, which starts the next level by itself.
class WinUI : public ResultScreen {
public:
    void Describe(Fields& fields) override;

private:
    /// One currency: what flies, from where, and to where.
    struct Flight {
        Template icon;
        Handle<Node> from;
        Handle<Node> to;

        void Describe(Fields& fields);
    };

    void OnCreated() override;
    void OnStarted() override;
    void Display();
    void Pay();
    void Unlock();
    bool IsBonusFree() const;

    Routine FlyCoins();
    Routine FlyGems();
    Routine FlyBonusCoins();
    void Send(Node& icon, const Flight& flight, Callback landed);
    /// Counts the gold's label up to the player's total, unless it is on its way there.
    void CountGold(float seconds);
    /// Shows the totals with this win's pay at once.
    void UpdateMoneyBox();
    void ShowNextButtonTutorial() { _btnNext->SetActive(true); }
    void ChangeSkin(const std::string& skin);

    void UpdateBonusGoldWatchAds(int multiple);
    void WatchAdsRewardOnClick();
    void BonusGold();
    void NextLevelOnClick();
    void HomeOnClick();
    void StartNextLevel();

    Handle<Label> _textGoldPlus;
    Handle<Label> _textDiamondPlus;
    Handle<Label> _textGoldBonus;
    Handle<Button> _btnBonusGold;
    Handle<Rig> _character;
    Handle<Node> _btnNext;
    Handle<Node> _iconAds;
    Handle<Node> _tutorial;
    Flight _gold;
    Flight _diamond;
    /// The wheel with its button.
    Handle<Node> _spinBonusGold;
    Handle<ArrowSpinBonusGold> _arrowSpinBonusGold;
    Handle<LevelMilestone> _levelProcess;
    Handle<ProcessUnlockBossGirl> _unlockBossGirl;
    bool _isUnlockBossGirl = false;
    int _skinBossGirl = 1;

    // As they were before the win was booked.
    int _levelUnlocked = 0;
    bool _isTutorial = false;

    int _levelPlaying = 0;
    int _plusGold = 0;
    int _plusDiamond = 0;
    int _bonusGold = 0;
    /// Where the gold's label stands once its count has ended.
    int _shownGold = 0;
    RoutineHandle _count;
};

} // namespace vex
