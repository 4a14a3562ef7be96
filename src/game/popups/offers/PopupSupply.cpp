/*
 * Leads from a supply popup to the shop, closing the recruit camp and itself on the way. The
 * derived class picks the shop page through `TabInShop`.
 */
#include "game/popups/offers/PopupSupply.h"

#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"

namespace vex {

VEX_COMPONENT(PopupCoinSupply);
VEX_COMPONENT(PopupGemSupply);

void PopupSupply::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handler("MoreOnClick", this, &PopupSupply::MoreOnClick);
}

void PopupSupply::MoreOnClick() {
    AudioManager::Click();
    MainController::ClosePopup(PopupType::RecruitCamp);
    Close();
    MainController::OpenPopup(PopupType::Shop, TabInShop());
}

} // namespace vex
