/*
 * Runs the win screen from a snapshot of the win to the next scene. OnStarted copies the level,
 * the tutorial flag and the rewards, shows them, then books the money and unlocks progress, so
 * later steps work from the copies while MainModel moves on. The coin and gem flights are routines
 * whose landings bring the money labels up to totals that are already booked. The screen is left
 * through HomeOnClick or through StartNextLevel, which the next button and the end of the bonus
 * flight share. That flight starts on the onBonusGold signal, not in the click handler.
 */
#include "game/tower/screens/WinUI.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/IdleMotions.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/common/CountUp.h"
#include "game/common/SkinExtensions.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/screens/ArrowSpinBonusGold.h"
#include "game/tower/screens/LevelMilestone.h"
#include "game/tower/screens/ProcessUnlockBossGirl.h"
#include "game/tracking/TrackingManager.h"
#include "game/tracking/UserPropertyManager.h"

namespace vex {
namespace {

constexpr int kCoins = 10;
constexpr int kBonusCoins = 20;
constexpr float kLaunchInterval = 0.1f;
constexpr float kFlightSeconds = 0.5f;

/// Nothing to gain is booked as nothing spent.
void Book(int gold, int diamond) {
    constexpr char item[] = "win_th_bonus";
    if (gold > 0 || diamond > 0)
        MainController::GainMoney(gold, diamond, item, CostCenterSourceType::free);
    else
        MainController::SpendMoney(-gold, -diamond, item, CostCenterSinkType::win_popup);
}

void ReportEarnings() {
    UserPropertyManager::TotalEarn(std::to_string(MainModel::maximumGold));
}

} // namespace

VEX_COMPONENT(WinUI);

void WinUI::Flight::Describe(Fields& fields) {
    fields("icon", icon);
    fields("from", from);
    fields("to", to);
}

void WinUI::Describe(Fields& fields) {
    ResultScreen::Describe(fields);
    fields("textGoldPlus", _textGoldPlus);
    fields("textDiamondPlus", _textDiamondPlus);
    fields("textGoldBonus", _textGoldBonus);
    fields("btnBonusGold", _btnBonusGold);
    fields("character", _character);
    fields("btnNext", _btnNext);
    fields("iconAds", _iconAds);
    fields("tutorial", _tutorial);
    fields("gold", _gold);
    fields("diamond", _diamond);
    fields("spinBonusGold", _spinBonusGold);
    fields("arrowSpinBonusGold", _arrowSpinBonusGold);
    fields("levelProcess", _levelProcess);
    fields("unlockBossGirl", _unlockBossGirl);
    fields("isUnlockBossGirl", _isUnlockBossGirl);
    fields("skinBossGirl", _skinBossGirl);
    fields.Handler("WatchAdsRewardOnClick", this, &WinUI::WatchAdsRewardOnClick);
    fields.Handler("NextLevelOnClick", this, &WinUI::NextLevelOnClick);
    fields.Handler("HomeOnClick", this, &WinUI::HomeOnClick);
    fields.Handler("ShowNextButtonTutorial", this, &WinUI::ShowNextButtonTutorial);
    fields.Handler("UpdateMoneyBox", this, &WinUI::UpdateMoneyBox);
}

void WinUI::OnCreated() {
    Listen(GameController::onBonusGold, &WinUI::BonusGold);
    Listen(GameController::onUseFreeSkin, &WinUI::ChangeSkin);
    Listen(GameController::onUpdateBonusGoldWatchAds, &WinUI::UpdateBonusGoldWatchAds);
}

void WinUI::OnStarted() {
    _levelPlaying = MainModel::levelPlaying;
    _levelUnlocked = MainModel::levelTH;
    _isTutorial = MainModel::IsTutorial();
    _plusGold = SaturatingAdd(MainModel::LevelBeingPlayed().gold, GameController::s_goldEarned);
    _plusDiamond = MainModel::LevelBeingPlayed().diamond;
    // Taken before Pay, so the label counts from the old total. With 500 owned and 150 won, the
    // first coin to land starts a count from 500 to 650.
    _shownGold = MainModel::totalGold;
    Display();
    Pay();
    Unlock();
}

void WinUI::Display() {
    Open(_levelPlaying + 1, GameConstant::AUDIO_WIN);
    _textGoldPlus->text = "+" + std::to_string(_plusGold);
    _textDiamondPlus->text = "+" + std::to_string(_plusDiamond);
    UpdateBonusGoldWatchAds(2);
    _iconAds->SetActive(!IsBonusFree());
    _btnHome->SetActive(_levelPlaying > 1 || _modePlaying != ModeType::Normal);
    _btnHome->Require<Button>().interactable = !_isTutorial;
    _tutorial->SetActive(_isTutorial);
    _levelProcess->SetActive(!_isTutorial);
    if (!_isTutorial)
        _levelProcess->Show(_levelPlaying);
    if (MainModel::IsShowRating() && !MainModel::isRated)
        GameController::OpenPopup(PopupType::RateUsVexmarch);
    // The flights start before Pay, but a landing comes half a second after its launch, when the
    // totals already include the win.
    StartRoutine(FlyCoins());
    StartRoutine(FlyGems());
    if (_isUnlockBossGirl) {
        _unlockBossGirl->SetActive(true);
        _unlockBossGirl->UpdateUI(_skinBossGirl, _levelPlaying);
        CutSceneController::LoadAnimProcessCollectionGirl();
    }
}

void WinUI::Pay() {
    Book(_plusGold, 0);
    Book(0, _plusDiamond);
    ReportEarnings();
}

void WinUI::Unlock() {
    // Asked before PassLevelTH, so that the answer describes the level just won even if unlocking
    // moves the model on. A bonus level never counts as a challenge.
    const bool challenge = !MainModel::IsLevelBonus() && MainModel::IsLevelChallenge();
    GameController::PassLevelTH();
    if (challenge)
        GameController::PassLevelChallenge(_levelPlaying);
}

// Compares the level captured in OnStarted, so unlocking cannot turn a free offer into an ad
// between display and click. With levelShowReward at 5, a captured 4 is free and a captured 5 is
// not.
bool WinUI::IsBonusFree() const {
    return _levelUnlocked < MainModel::levelShowReward;
}

Routine WinUI::FlyCoins() {
    for (int coin = 0; coin < kCoins; ++coin) {
        Send(_gold.icon.InstantiateAt(_gold.from->Position(), &Self()), _gold,
             [this] { CountGold(1); });
        co_await Seconds(kLaunchInterval);
    }
    _spinBonusGold->SetActive(true);
    // In the tutorial this routine ends without revealing the next button; the
    // ShowNextButtonTutorial handler remains as the way to do it.
    if (_isTutorial)
        co_return;
    co_await Seconds(static_cast<float>(MainModel::timeWaitShowNextButton / 1000));
    ShowNextButtonTutorial();
}

// Launches one gem for each diamond won, so none for zero. The first landing already shows the
// full total, and the later ones repeat it.
Routine WinUI::FlyGems() {
    for (int gem = 0; gem < _plusDiamond; ++gem) {
        Send(_diamond.icon.InstantiateAt(_diamond.from->Position(), &Self()), _diamond,
             [this] { ShowDiamond(MainModel::totalDiamond); });
        co_await Seconds(kLaunchInterval);
    }
}

Routine WinUI::FlyBonusCoins() {
    std::vector<Handle<Node>> coins;
    while (Count(coins) < kBonusCoins) {
        Node& coin = _gold.icon.InstantiateAt(_btnBonusGold->Position(), &Self());
        const Vec2 scatter{Random::Looks().Range(-90, 90), Random::Looks().Range(-45, 45)};
        Tween::MoveAnchored(coin, scatter, kFlightSeconds).SetRelative();
        coins.emplace_back(&coin);
        co_await NextFrame();
    }
    for (const Handle<Node>& coin : coins) {
        co_await Seconds(kLaunchInterval);
        // The first coins may still be scattering. Left alive, that tween would pull against the
        // flight to the money box.
        Tween::KillAll(coin);
        Send(*coin, _gold, [this] { CountGold(1.5f); });
    }
    StartNextLevel();
}

void WinUI::Send(Node& icon, const Flight& flight, Callback landed) {
    Tween::Move(icon, flight.to->Position(), kFlightSeconds).OnComplete([&icon, landed] {
        landed();
        icon.Destroy();
        AudioManager::Instance().Play(GameConstant::AUDIO_COLLECT_COIN);
    });
}

void WinUI::CountGold(float seconds) {
    // Each coin calls this on landing, but the first one moves _shownGold to the total, so the
    // rest return here unless the total has changed since.
    if (_shownGold == MainModel::totalGold)
        return;
    const int from = std::exchange(_shownGold, MainModel::totalGold);
    // A count towards an older total may still be running, and two counts would write the label in
    // turn.
    _count.Stop();
    _count =
        StartRoutine(CountUp(from, _shownGold, 1, seconds, [this](int gold) { ShowGold(gold); }));
}

void WinUI::UpdateMoneyBox() {
    // Stopped first, or the count's next step would overwrite the total. With _shownGold at the
    // total, coins that land later start no new count.
    _count.Stop();
    _shownGold = MainModel::totalGold;
    ShowGold(_shownGold);
    ShowDiamond(MainModel::totalDiamond);
}

void WinUI::ChangeSkin(const std::string& skin) {
    SkinExtensions::SetSkin(*_character, skin);
}

void WinUI::UpdateBonusGoldWatchAds(int multiple) {
    _bonusGold = SaturatingMultiply(multiple, _plusGold);
    _textGoldBonus->text = "+" + std::to_string(_bonusGold);
}

void WinUI::WatchAdsRewardOnClick() {
    AudioManager::Click();
    if (IsBonusFree()) {
        GameController::ClaimBonusReward(_bonusGold, CostCenterSourceType::free);
        ReportEarnings();
        _tutorial->SetActive(false);
        _arrowSpinBonusGold->Stop();
        return;
    }
    // The amount is copied at the click, so a later change of the multiple does not alter the
    // reward. The callback holds no pointer to the screen and does not depend on its lifetime.
    const Callback claim = [gold = _bonusGold] {
        GameController::ClaimBonusReward(gold, CostCenterSourceType::rewarded_ad);
    };
    // On false the arrow keeps moving, with the offer still open.
    if (AdsManager::Instance().ShowVideoReward("ads-bonus-gold-th", claim))
        _arrowSpinBonusGold->Stop();
}

void WinUI::BonusGold() {
    _btnBonusGold->interactable = false;
    _btnBonusGold->Self().Require<Pulse>().SetEnabled(false);
    // Input stays blocked during the flight, which ends in StartNextLevel; a press on next or home
    // would otherwise load a scene in the middle of it.
    _fading->blocksPointer = true;
    StartRoutine(FlyBonusCoins());
}

void WinUI::NextLevelOnClick() {
    AudioManager::Click();
    // ModeLink shows its own interstitial without asking IsShowInterCompleteLevel. The next level
    // is started in either case.
    if (_modePlaying == ModeType::ModeLink)
        AdsManager::Instance().ShowInterstitial("ads-complete-level-mode-link");
    else if (MainModel::IsShowInterCompleteLevel())
        AdsManager::Instance().ShowInterstitial("ads-complete-level");
    StartNextLevel();
}

void WinUI::HomeOnClick() {
    AudioManager::Click();
    TrackingManager::LevelEndFailCostCenter(TrackingManager::PlayMode(), MainModel::level,
                                            "back_home");
    GameController::LoadSceneHome();
    _fading->blocksPointer = true;
}

void WinUI::StartNextLevel() {
    // Only Normal mode moves on, for example from level 7 to 8. Other modes load the scene with
    // levelPlaying left as it is.
    if (_modePlaying == ModeType::Normal)
        MainModel::SetLevelPlaying(_levelPlaying + 1);
    GameController::LoadSceneGameTH();
    _fading->blocksPointer = true;
}

} // namespace vex
