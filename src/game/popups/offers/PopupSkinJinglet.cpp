/*
 * Unlocks and applies the skin once the ad has been watched, then closes the popup.
 */
#include "game/popups/offers/PopupSkinJinglet.h"

#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(PopupSkinJinglet);

void PopupSkinJinglet::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handler("WatchAdsOnClick", this, &PopupSkinJinglet::WatchAdsOnClick);
}

void PopupSkinJinglet::WatchAdsOnClick() {
    AudioManager::Click();
    // The callback captures nothing and closes the popup by its type, so it does not depend on
    // this object still existing when the ad ends.
    AdsManager::Instance().ShowVideoReward("ads-unlock-jinglet", [] {
        MainController::UpdateSkin(SkinType::Jinglet);
        TrackingManager::WatchAdsUnlockJinglet();
        AudioManager::Instance().Play("unlock");
        MainController::ClosePopup(PopupType::SkinJinglet);
    });
}

} // namespace vex
