/*
 * Picks a random chest, shows its best reward as a lure, and grants one of its rewards after an
 * ad. The reward is drawn when the popup is enabled, not when the ad ends, so `Open` merely hands
 * over what `_reward` already holds. The best reward on display is therefore independent of what
 * the player gets.
 */
#include "game/popups/offers/PopupMysteryChest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/offers/OfferRules.h"
#include "game/popups/reward/ItemReward.h"
#include "game/state/model/ConfigModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(PopupMysteryChest);

void PopupMysteryChest::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("bestReward", _bestReward);
    fields.Handler("OpenOnClick", this, &PopupMysteryChest::OpenOnClick);
}

void PopupMysteryChest::OnEnabled() {
    // Has to be a reference into the config: the drawn reward may point at this chest's own
    // record, and a local copy would be gone when the ad ends.
    ChestConfig& chest = Random::Pick(ConfigModel::listChestConfig.chestConfigs);
    _chestId = chest.id;
    _reward = OfferRules::RandomChestReward(chest);
    ShowBestReward(chest.bestReward);
}

// A troop reward without unit data is a config error, so it is logged and the slot hidden. A
// random troop is hidden too, but without an error.
void PopupMysteryChest::ShowBestReward(const RewardConfig& best) {
    const bool isUnknownTroop = best.Type() == RewardType::Troop && !best.UnitInfo();
    if (isUnknownTroop)
        Log::Error("===NOTE FOR DESIGNER=== JSON config-chest: value of troop is invalid");
    const bool isShown = !isUnknownTroop && best.Type() != RewardType::RandomTroop;
    _bestReward->SetActive(isShown);
    if (isShown)
        _bestReward->Show(best.Copy());
}

void PopupMysteryChest::OpenOnClick() {
    AudioManager::Click();
    AdsManager::Instance().ShowVideoReward("ads-mystery-chest", WhileAlive([this] { Open(); }));
}

void PopupMysteryChest::Open() {
    AudioManager::Instance().Play("chest-open");
    MainController::HitReward(_reward, "mystery-chest", CostCenterSourceType::rewarded_ad);
    Close();
    TrackingManager::WatchAdsOpenMysteryChest(_chestId);
    if (isShowFirstTime)
        TrackingManager::WatchAdsOpenMysteryChestAppOpen(_chestId);
}

} // namespace vex
