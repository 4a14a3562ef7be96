/*
 * Draws its state from two flags, `isVIP` and `isClaimVip`, read again at each opening and when
 * VIP is unlocked. The same button serves everyone: it opens the shop for a player without VIP and
 * pays one who has it.
 */
#include "game/popups/mission/ItemMissionSpecial.h"

#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/MainController.h"
#include "game/hubs/ShopTab.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"

namespace vex {

VEX_COMPONENT(ItemMissionSpecial);

void ItemMissionSpecial::OnCreated() {
    Listen(MainController::onUnlockVip, &ItemMissionSpecial::Display);
}

void ItemMissionSpecial::Display() {
    // `InProgress` keeps the button shown, which is the way to the shop.
    if (!MainModel::isVIP)
        SetState(State::InProgress);
    else
        SetState(MissionManager::isClaimVip ? State::Claimed : State::Completed);
}

void ItemMissionSpecial::ClaimOnClick() {
    AudioManager::Click();
    if (!MainModel::isVIP) {
        MainController::OpenPopup(PopupType::Shop, ShopTab::kVip);
        return;
    }
    SetState(State::Claimed);
    MainController::ClaimVIPReward(RewardConfig::OfDiamond(GameConstant::VIP_GEM_REWARD));
}

} // namespace vex
