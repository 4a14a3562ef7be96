/*
 * Draws one level of the pass and passes presses on. `Init` stores the level and fills both reward
 * boxes once, then `Display` derives all that can change from `MissionManager` and `MainModel`, so
 * it can run again at any time. Three `MainController` events rerun it. A press alters nothing in
 * the row itself: it goes to `MainController`, and the row waits for an event to redraw.
 */
#include "game/popups/mission/ItemMisisonReward.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/mission/PassRewardBox.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"

namespace vex {

namespace {

// Levels 5, 10, 15 and so on get the important medal while they are still ahead.
constexpr int kImportantLevelStep = 5;

} // namespace

VEX_COMPONENT(ItemMisisonReward);

void ItemMisisonReward::Describe(Fields& fields) {
    fields("textLevel", _textLevel);
    fields("imgLevel", _imgLevel);
    fields("imgBgUnlockReward", _imgBgUnlockReward);
    fields("free", _free);
    fields("golden", _golden);
    fields("iconPassLevel", _iconPassLevel);
    fields("iconImportantLevel", _iconImportantLevel);
    fields.Handler("ReceiveRewardFreeOnClick", this, &ItemMisisonReward::ReceiveRewardFreeOnClick);
    fields.Handler("ReceiveRewardGoldenOnClick", this,
                   &ItemMisisonReward::ReceiveRewardGoldenOnClick);
}

void ItemMisisonReward::OnCreated() {
    // The event's number is not needed, since `Display` reads the level reached afresh.
    Listen(MainController::onClaimMissionReward, [this](int) { Display(); });
    Listen(MainController::onClaimPassReward, &ItemMisisonReward::Display);
    Listen(MainController::onUnlockPremiumPass, &ItemMisisonReward::Display);
}

void ItemMisisonReward::Init(const RewardMissionConfig& dataFree,
                             const RewardMissionConfig& dataGolden, int level) {
    // Must be set before `Display`, which compares it with the level reached.
    _level = level;
    _textLevel->text = std::to_string(level);
    Self().name = "level-" + _textLevel->text;
    _free->ShowReward(dataFree);
    _golden->ShowReward(dataGolden);
    Display();
}

void ItemMisisonReward::Display() {
    // The level reached counts as passed: at mission level 5, levels 1 to 5 pass and 6 does not.
    // An unpassed level that is no multiple of five, such as 7, keeps the sprite it has.
    const bool isPass = _level <= MissionManager::missionLevel;
    if (isPass)
        _imgLevel->sprite = _iconPassLevel;
    else if (_level % kImportantLevelStep == 0)
        _imgLevel->sprite = _iconImportantLevel;
    _imgBgUnlockReward->SetActive(isPass);
    // Half a stretch for the level reached, a whole one for those before it. Levels ahead also get
    // 1, but their stretch is hidden.
    _imgBgUnlockReward->fill = _level == MissionManager::missionLevel ? 0.5f : 1;
    _free->ShowState(isPass, HoldsNumber(MissionManager::missionRewardFreeReceived, _level), false);
    _golden->ShowState(isPass, HoldsNumber(MissionManager::missionRewardGoldenReceived, _level),
                       !MainModel::isUnlockPremiumPass);
}

void ItemMisisonReward::ReceiveRewardFreeOnClick() {
    AudioManager::Click();
    MainController::ClaimFreePassReward();
}

void ItemMisisonReward::ReceiveRewardGoldenOnClick() {
    AudioManager::Click();
    // A locked box can still be pressed, and then leads to the offer of the pass.
    if (MainModel::isUnlockPremiumPass)
        MainController::ClaimPremiumPassReward();
    else
        MainController::OpenPopup(PopupType::ActivePremiumPass);
}

} // namespace vex
