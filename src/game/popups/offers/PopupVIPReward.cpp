/*
 * Shows either the claim button or the claimed mark, and pays the diamonds on a click.
 * `MissionManager::isClaimVip` is the state behind both, so `Display` runs again after a claim.
 */
#include "game/popups/offers/PopupVIPReward.h"

#include "game/common/AudioManager.h"
#include "game/common/MoneyManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"

namespace vex {

namespace {

// How many icons fly in the animation, not how many diamonds are paid.
constexpr int kFlyingIcons = 20;

} // namespace

VEX_COMPONENT(PopupVIPReward);

void PopupVIPReward::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("btnClaim", _btnClaim);
    fields("claimed", _claimed);
    fields.Handler("ClaimOnClick", this, &PopupVIPReward::ClaimOnClick);
}

void PopupVIPReward::Display() {
    _btnClaim->SetActive(!MissionManager::isClaimVip);
    _claimed->SetActive(MissionManager::isClaimVip);
}

void PopupVIPReward::ClaimOnClick() {
    AudioManager::Click();
    MissionManager::ClaimVIPReward();
    MainController::GainMoney(0, GameConstant::VIP_GEM_REWARD, "vip_reward",
                              CostCenterSourceType::free);
    // Saved after both the claim and the diamonds, so that this save holds the two together.
    MainModel::SaveGame();
    MoneyManager::Instance().PlayBonusDiamondAnim(kFlyingIcons);
    AudioManager::Instance().Play("ui-bonus");
    Display();
}

} // namespace vex
