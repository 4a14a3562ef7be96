/*
 * Lays out one `ItemMisisonReward` for each level at opening, and pays for the presses made on
 * them. The two claim-all events from `MainController` arrive here, and each settles its whole
 * track through `ClaimAll`: `OpenPassRewards` works out the haul, `MissionManager` records the
 * levels and `MainController` grants the rewards. The header follows the unlocking of the premium
 * pass.
 */
#include "game/popups/mission/PageMissionReward.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/mission/ItemMisisonReward.h"
#include "game/popups/mission/PassRules.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"

namespace vex {

namespace {

/// Records the levels first, so that the grant's save holds both.
void ClaimAll(const ListRewardMissionConfig& track, const NumberList& received,
              void (*record)(int level), const std::string& item) {
    // The haul is complete before the first level is recorded. `received` refers to the manager's
    // own list, so looking it up while recording could change what counts as open.
    const PassHaul haul = OpenPassRewards(track, received, MissionManager::missionLevel);
    for (const int level : haul.levels)
        record(level);
    // With nothing left to claim, no grant is made at all.
    if (!haul.rewards.empty())
        MainController::HitRewardSeries(haul.rewards, item, CostCenterSourceType::free);
}

} // namespace

VEX_COMPONENT(PageMissionReward);

void PageMissionReward::Describe(Fields& fields) {
    fields("objectItemMissionReward", _objectItemMissionReward);
    fields("content", _content);
    fields("iconLockGoldenPass", _iconLockGoldenPass);
    fields("btnGoldenPass", _btnGoldenPass);
    fields.Handler("GoldenPassOnClick", this, &PageMissionReward::GoldenPassOnClick);
}

void PageMissionReward::OnCreated() {
    Listen(MainController::onUnlockPremiumPass, &PageMissionReward::DisplayHeader);
    Listen(MainController::onClaimAllFreeReward, &PageMissionReward::OnClaimAllFreeReward);
    Listen(MainController::onClaimAllPremiumReward, &PageMissionReward::OnClaimAllPremiumReward);
}

void PageMissionReward::OnEnabled() {
    DisplayHeader();
    const auto& free = MainModel::listMissionRewardFreeConfig.listRewardMission;
    const auto& premium = MainModel::listMissionRewardPremiumConfig.listRewardMission;
    // Row `i` stands for level `i + 1`, the same numbering that `OpenPassRewards` uses. The
    // premium track needs a row for every free one.
    for (int i = 0; i < Count(free); ++i)
        _objectItemMissionReward.Instantiate<ItemMisisonReward>(*_content).Init(
            free[i], premium.at(i), i + 1);
    // Comes after the rows, as it measures the first of them.
    ScrollToLevelReached();
}

void PageMissionReward::DisplayHeader() {
    _iconLockGoldenPass->SetActive(!MainModel::isUnlockPremiumPass);
    _btnGoldenPass->SetEnabled(!MainModel::isUnlockPremiumPass);
}

// Puts the end of the level reached 70% of the way along the view, leaving room for the next ones.
// At level 10, with rows 200 wide and a view of 1000, that is 2000 - 700 = 1300. The first row's
// width stands for all, so rows must be equally wide.
void PageMissionReward::ScrollToLevelReached() {
    if (_content->ChildCount() == 0)
        return;
    ScrollView& view = *_content->GetInParents<ScrollView>();
    const float reached = MissionManager::missionLevel * _content->Child(0).Size().x;
    view.SetOffset(reached - view.ViewLength() * 0.7f);
}

void PageMissionReward::GoldenPassOnClick() {
    AudioManager::Click();
    MainController::OpenPopup(PopupType::ActivePremiumPass);
}

// Config, received list, recorder and item name must all belong to the same track, here the free
// one.
void PageMissionReward::OnClaimAllFreeReward() {
    ClaimAll(MainModel::listMissionRewardFreeConfig, MissionManager::missionRewardFreeReceived,
             MissionManager::ClaimFreePassReward, "mission-free");
}

void PageMissionReward::OnClaimAllPremiumReward() {
    ClaimAll(MainModel::listMissionRewardPremiumConfig, MissionManager::missionRewardGoldenReceived,
             MissionManager::ClaimPremiumPassReward, "mission-premium");
}

} // namespace vex
