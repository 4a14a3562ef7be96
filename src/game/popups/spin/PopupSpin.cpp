/*
 * Runs the lucky spin popup: it picks the page to open on, slides between pages, and takes a spin
 * from the button to the prize. Two flags steer it: one blocks input while a new page is
 * introduced, the other holds the page still while its wheel turns. A spin goes from a click,
 * perhaps through an ad, to Spin, which starts the page's turn, and then to Land, which pays the
 * slot that the page reports. The buttons are worked out again on every update from these flags
 * and the page's wait.
 */
#include "game/popups/spin/PopupSpin.h"

#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/config/names/Sounds.h"
#include "game/home/countdown/CountTimeSpin.h"
#include "game/hubs/MainController.h"
#include "game/popups/spin/PopupSpinItem.h"
#include "game/popups/spin/SpinRules.h"
#include "game/state/Cooldowns.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kUnlockSeconds = 2;
constexpr float kSpinSeconds = 5;

// Throws for a page that has no wheel in the config, so there must be at least as many wheels as
// page items.
const LuckySpinData& WheelOf(int page) {
    return MainModel::luckySpinConfig.luckySpinData.at(page);
}

} // namespace

VEX_COMPONENT(PopupSpin);

void PopupSpin::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("spinItems", _spinItems);
    fields("btnClose", _btnClose);
    fields("btnSpin", _btnSpin);
    fields("btnSpinAds", _btnSpinAds);
    fields("btnSpinX3", _btnSpinX3);
    fields("leftButton", _leftButton);
    fields("rightButton", _rightButton);
    fields("countTime", _countTime);
    fields("wait", _wait);
    fields("textWait", _textWait);
    fields.Handler("LeftButtonOnClick", this, &PopupSpin::LeftButtonOnClick);
    fields.Handler("RightButtonOnClick", this, &PopupSpin::RightButtonOnClick);
    fields.Handler("SpinOnClick", this, &PopupSpin::SpinOnClick);
    fields.Handler("WatchAdsSpinOnClick", this, &PopupSpin::WatchAdsSpinOnClick);
    fields.Handler("SpinX3OnClick", this, &PopupSpin::SpinX3OnClick);
}

// The waits are caught up first because FirstPage chooses by them, and the page count must be
// known before OnDisplay compares it.
void PopupSpin::OnEnabled() {
    Cooldowns::CatchUpSpins();
    _maxPage = SpinRules::UnlockedPages();
    OnInit();
    OnDisplay();
}

// With 3 pages unlocked and page 1 the last introduced, 1 < 2 starts an introduction.
void PopupSpin::OnDisplay() {
    _blocked = MainModel::spinPageIntroduced < _maxPage - 1;
    if (_blocked) {
        StartRoutine(IntroduceNewestPage());
        return;
    }
    // ChangePage takes an offset, and OnDisabled leaves currentPage at -1. The added 1 makes up
    // for that: for page 2, -1 + 3 = 2.
    ChangePage(SpinRules::FirstPage() + 1);
    StartRoutine(DelayShowButtonX());
}

void PopupSpin::OnDisabled() {
    _btnClose->SetActive(false);
    currentPage = -1;
    for (PopupSpinItem* page : _spinItems)
        page->SetActive(false);
}

// The page is noted as introduced before anything plays, so closing the popup midway does not
// bring the same introduction back. It shows page 0 for a second and then jumps to the newest:
// with 3 pages, 0 + 2 = 2.
Routine PopupSpin::IntroduceNewestPage() {
    MainModel::spinPageIntroduced = _maxPage - 1;
    ChangePage(1);
    co_await RealSeconds(1);
    ChangePage(_maxPage - 1);
    _spinItems[currentPage]->PlayUnlockAnimation(kUnlockSeconds);
    co_await RealSeconds(kUnlockSeconds);
    _blocked = false;
    co_await DelayShowButtonX();
}

// If a spin is under way when the delay ends, the close button stays hidden until Land shows it.
Routine PopupSpin::DelayShowButtonX() {
    co_await Seconds(static_cast<float>(MainModel::remoteConfigValue.timeDelayShowButtonX));
    if (!_isSpinning)
        _btnClose->SetActive(true);
}

// Refused during a spin, since Land looks up the wheel and its wait by currentPage. At either end
// the clamp leaves the page unchanged, and only the click is heard.
void PopupSpin::ChangePage(int offset) {
    if (_isSpinning)
        return;
    AudioManager::Click();
    const int previous = currentPage;
    currentPage = std::clamp(previous + offset, 0, Count(_spinItems) - 1);
    if (currentPage == previous)
        return;
    // On opening, previous is -1 and there is no page to slide out.
    if (previous >= 0)
        _spinItems[previous]->SlideOut(offset > 0, kSlideSeconds);
    _spinItems[currentPage]->SlideIn(offset > 0, kSlideSeconds);
    _spinItems[currentPage]->Init(WheelOf(currentPage), IsPageLocked(), value);
    ShowSpinButton();
    StartRoutine(RestArrows());
}

// The arrows rest for as long as the slide takes, so taps on them cannot start another one
// halfway. Afterwards, the arrow that would lead past the first or last page stays off.
Routine PopupSpin::RestArrows() {
    _leftButton->interactable = _rightButton->interactable = false;
    co_await RealSeconds(kSlideSeconds);
    _leftButton->interactable = currentPage > 0;
    _rightButton->interactable = currentPage < Count(_spinItems) - 1;
}

// The free and the ad button exclude each other by the wait, while x3 is offered in both cases. A
// locked page, an introduction or a running spin hides all three.
void PopupSpin::ShowSpinButton() {
    const int wait = SpinRules::WaitOf(currentPage);
    _btnSpin->SetActive(CanSpin() && wait <= 0);
    _btnSpinAds->SetActive(CanSpin() && wait > 0);
    _btnSpinX3->SetActive(CanSpin());
    _wait->SetActive(CanSpin() && wait > 0);
    _textWait->text = Cooldowns::ClockText(wait);
}

void PopupSpin::CloseOnClick() {
    if (!_blocked)
        Popup::CloseOnClick();
}

void PopupSpin::LeftButtonOnClick() {
    if (!_blocked)
        ChangePage(-1);
}

void PopupSpin::RightButtonOnClick() {
    if (!_blocked)
        ChangePage(1);
}

void PopupSpin::SpinOnClick() {
    AudioManager::Click();
    Spin(CostCenterSourceType::free, 1);
}

void PopupSpin::WatchAdsSpinOnClick() {
    SpinForAd("ads-spin", 1, TrackingManager::WatchAdsSpin);
}

void PopupSpin::SpinX3OnClick() {
    SpinForAd("WATCH_AD_X3_REWARD_SPIN", 3, TrackingManager::WatchAdsX3RewardSpin);
}

// CanSpin is tested here so that no video starts in vain, and again in Spin, because the popup's
// state may have changed by the time the video ends.
void PopupSpin::SpinForAd(const std::string& placement, int ratio, Callback track) {
    if (!CanSpin())
        return;
    AudioManager::Click();
    const Callback spin = [this, ratio, track = std::move(track)] {
        Spin(CostCenterSourceType::rewarded_ad, ratio);
        track();
    };
    AdsManager::Instance().ShowVideoReward(placement, WhileAlive(spin));
}

void PopupSpin::Spin(CostCenterSourceType type, int ratio) {
    if (!IsRunning() || !CanSpin())
        return;
    // Must be set before ShowSpinButton, which hides the buttons because CanSpin is now false.
    _isSpinning = true;
    _btnClose->SetActive(false);
    ShowSpinButton();
    _spinItems[currentPage]->Turn(SpinRules::DrawStopAngle(WheelOf(currentPage)), kSpinSeconds,
                                  [this, type, ratio](int slot) { Land(slot, type, ratio); });
    MainModel::SaveGame();
    AudioManager::Instance().Play(GameConstant::AUDIO_SPIN);
}

void PopupSpin::Land(int slot, CostCenterSourceType type, int ratio) {
    value = slot;
    MainController::CompleteSpin(WheelOf(currentPage).spinElements.at(slot), ratio, type);
    // Only a spin made with no wait left resets the countdown. An ad spin with 120 seconds to go
    // leaves it running, while an x3 spin taken at 0 uses up the free one.
    if (SpinRules::WaitOf(currentPage) <= 0)
        _countTime->ResetSpinCD(currentPage);
    _isSpinning = false;
    _btnClose->SetActive(true);
}

} // namespace vex
