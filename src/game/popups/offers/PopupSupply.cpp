#include "game/popups/offers/PopupSupply.h"

#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/hubs/ShopTab.h"

namespace vex {

VEX_COMPONENT(PopupSupply);

void PopupSupply::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handler("MoreOnClick", this, &PopupSupply::MoreOnClick);
}

void PopupSupply::MoreOnClick() {
    AudioManager::Click();
    MainController::ClosePopup(PopupType::RecruitCamp);
    Close();
    const bool isGold = Type() == PopupType::CoinSupply;
    MainController::OpenPopup(PopupType::Shop, isGold ? ShopTab::kGold : ShopTab::kDiamonds);
}

} // namespace vex
