/*
 * Shows what the mine has yielded and pays it out. Opening builds a seam for gold and one for
 * diamonds, and a routine then steps both and redraws the amounts. The plain and the tripled
 * collection meet in GetReward, which reads the seams, empties them and pays. During the first
 * visit a tutorial points at the plain button, and the tripled one stays hidden.
 */
#include "game/popups/idle/PopupIdleReward.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/storage/Store.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/config/SpriteSources.h"
#include "game/config/StringExtensions.h"
#include "game/home/mine/IdleMine.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(PopupIdleReward);

void PopupIdleReward::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("goldText", _goldText);
    fields("goldHintText", _goldHintText);
    fields("gemText", _gemText);
    fields("gemHintText", _gemHintText);
    fields("gem", _gem);
    fields("collectButton", _collectButton);
    fields("x3Button", _x3Button);
    fields("mine", _mine);
    fields.Handler("GetOnClick", this, &PopupIdleReward::GetOnClick);
    fields.Handler("GetX3OnClick", this, &PopupIdleReward::GetX3OnClick);
}

void PopupIdleReward::OnEnabled() {
    // Comes first, since UpdateText and the timer read the seams made here.
    LoadData();
    // A copy for this opening, which GetOnClick clears when the tutorial ends.
    _firstTimeOpenIdleReward = MainModel::isFirstTimeOpenIdleReward;
    _mine->Play(IdleMine::GetDataAnim(), true);
    UpdateText();
    StartRoutine(ITimer());
    if (_firstTimeOpenIdleReward)
        MainController::PlayTutorialIdleReward(true);
}

void PopupIdleReward::LoadData() {
    const IdleRewardConfg& config = MainModel::idleRewardConfig;
    // The setting is in minutes: 30 would mean 1800 seconds since the first access.
    const bool activeGem =
        DateTime::Now().SecondsSince(MainModel::firstTimeAccess) >= config.timeActiveDiamond * 60.0;
    _goldSeam = IdleSeam(IdleMine::kGoldKey, config.gold);
    // The empty seam yields 0 and stores nothing, so the rest of the popup can step, read and
    // empty it without asking whether diamonds are active.
    _gemSeam = activeGem ? IdleSeam(IdleMine::kGemKey, config.diamond) : IdleSeam();
    // The seams may just have started their clocks but leave the flush to the caller; one here
    // covers both.
    Store::Flush();

    _gem->SetActive(activeGem);
    _goldHintText->text = std::to_string(config.gold) + "/h";
    _gemHintText->text = std::to_string(config.diamond) + "/h";
}

Routine PopupIdleReward::ITimer() {
    for (;;) {
        co_await Seconds(IdleMine::kStepSeconds);
        // Whole amounts are compared, so a step that adds just a fraction stays silent. At 360 an
        // hour a coin takes 10 seconds.
        const int before = _goldSeam.Amount();
        _goldSeam.Step();
        _gemSeam.Step();
        UpdateText();
        if (_goldSeam.Amount() > before) {
            Tween::PunchScale(_goldText->Self(), Vec2(0.25f), 0.4f, 5);
            AudioManager::Instance().Play("mine-pick");
        }
        // Restarted after UpdateText, so that the copy takes the button's new face. The test
        // covers the steps that began without a whole coin, among them the one that lights the
        // button.
        if (_firstTimeOpenIdleReward && before == 0) {
            // The tutorial shows a copy of the button, which would stay grey.
            MainController::PlayTutorialIdleReward(false);
            MainController::PlayTutorialIdleReward(true);
        }
    }
}

void PopupIdleReward::UpdateText() {
    _goldText->text = StringExtensions::FormatBigNumber(_goldSeam.Amount(), ",");
    _gemText->text = StringExtensions::FormatBigNumber(_gemSeam.Amount(), ",");
    const ButtonSpriteSource& faces = ButtonSpriteSource::Get();
    _collectButton->sprite = HasYield() ? faces.enableGreen : faces.disable;
    _x3Button->SetActive(HasYield() && !_firstTimeOpenIdleReward);
}

void PopupIdleReward::GetOnClick() {
    AudioManager::Click();
    if (!HasYield())
        return;
    GetReward(1, "idle-reward", CostCenterSourceType::free);
    // The exchange stops the tutorial once, and lets UpdateText offer the tripled collection as
    // soon as there is a yield again.
    if (std::exchange(_firstTimeOpenIdleReward, false))
        MainController::PlayTutorialIdleReward(false);
}

void PopupIdleReward::GetX3OnClick() {
    AudioManager::Click();
    if (!HasYield())
        return;
    // The amounts are read when the ad pays and not at the tap, so what accrues during the video
    // is tripled too.
    const Callback payTriple = [this] {
        GetReward(3, "idle-reward-x3", CostCenterSourceType::rewarded_ad);
        TrackingManager::WatchAdsX3IdleReward();
    };
    // The video may outlast the popup, and the callback uses its seams and labels.
    AdsManager::Instance().ShowVideoReward("WATCH_AD_X3_IDLE_REWARD", WhileAlive(payTriple));
}

void PopupIdleReward::GetReward(int ratio, const std::string& item, CostCenterSourceType type) {
    RewardList rewards;
    // A currency without a whole unit is left out. 120 gold at ratio 3 becomes 360, and a product
    // too large for an int stops at the limit instead of wrapping.
    if (const int gold = _goldSeam.Amount(); gold > 0)
        rewards.push_back(RewardConfig::OfGold(SaturatingMultiply(gold, ratio)));
    if (const int diamond = _gemSeam.Amount(); diamond > 0)
        rewards.push_back(RewardConfig::OfDiamond(SaturatingMultiply(diamond, ratio)));
    // Emptied after the amounts are read and before the payment, whose save must find the clocks
    // restarted.
    _goldSeam.Empty();
    _gemSeam.Empty();
    UpdateText();
    // The animation is chosen afresh, now that the clocks have started over.
    _mine->Play(IdleMine::GetDataAnim(), true);

    // Its save holds the payment and the restarted clocks together.
    MainController::HitRewardSeries(rewards, item, type);
    MainController::GetIdleReward();
    TrackingManager::ImpressionCollectIdleReward();
}

} // namespace vex
