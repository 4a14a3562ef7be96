/*
 * Asks `PurchaseService` for the premium pass, and on its callback unlocks the pass, saves and
 * plays a sound. The popup's look depends only on `isUnlockPremiumPass`, read at opening and upon
 * `onUnlockPremiumPass`.
 */
#include "game/popups/mission/PopupActivePremiumPass.h"

#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "services/PurchaseService.h"

namespace vex {

VEX_COMPONENT(PopupActivePremiumPass);

void PopupActivePremiumPass::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("btnActivate", _btnActivate);
    fields("iconTick", _iconTick);
    fields.Handler("ActivateOnClick", this, &PopupActivePremiumPass::ActivateOnClick);
}

void PopupActivePremiumPass::OnCreated() {
    Listen(MainController::onUnlockPremiumPass, &PopupActivePremiumPass::Display);
}

// Button and tick exclude each other, so an owned pass cannot be bought again from here.
void PopupActivePremiumPass::Display() {
    _btnActivate->SetActive(!MainModel::isUnlockPremiumPass);
    _iconTick->SetActive(MainModel::isUnlockPremiumPass);
}

void PopupActivePremiumPass::ActivateOnClick() {
    AudioManager::Click();
    // The grant holds even if this popup is gone by then.
    PurchaseService::Get().Request({"premium_pass", "Premium Pass", "popups/mission/ticket"}, [] {
        // Unlocked before the save, so that the save includes it. The lambda captures nothing and
        // uses only static calls, which is why it does not depend on the popup.
        MainController::UnlockPremiumPass();
        MainModel::SaveGame();
        AudioManager::Instance().Play("unlock");
    });
}

} // namespace vex
