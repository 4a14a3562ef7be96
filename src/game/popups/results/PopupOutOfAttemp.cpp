/*
 * Lets the player into a boss fight in one of two ways, chosen by the attempts left: one spends an
 * attempt, the other plays a reward ad first.
 */
#include "game/popups/results/PopupOutOfAttemp.h"

#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(PopupOutOfAttemp);

void PopupOutOfAttemp::Describe(Fields& fields) {
    fields("adsIcon", _adsIcon);
    fields.Handler("OnClickBattleBoss", this, &PopupOutOfAttemp::OnClickBattleBoss);
    fields.Handler("ClosePopupOnClick", this, &Popup::CloseOnClick);
}

void PopupOutOfAttemp::OnEnabled() {
    ShowPrice();
}

void PopupOutOfAttemp::OnCreated() {
    Listen(MainController::onUpdateBossAttemptEvent, [this] {
        // An attempt may come back while the popup is open.
        if (MainModel::attemptBossTurnLeft > 0)
            ShowPrice();
    });
}

void PopupOutOfAttemp::ShowPrice() {
    _adsIcon->SetActive(MainModel::attemptBossTurnLeft <= 0);
}

void PopupOutOfAttemp::OnClickBattleBoss() {
    AudioManager::Click();
    // The counter is read again at the click, so an attempt that came back in the meantime is used
    // before any ad.
    if (MainModel::attemptBossTurnLeft > 0) {
        MainController::OnBossFightCostAttempt();
        return;
    }
    // The fight starts inside the reward callback. It captures nothing of the popup, so it doesn't
    // depend on the popup still being there.
    AdsManager::Instance().ShowVideoReward("ads-free-attemp-boss-fight", [] {
        MainController::OnBossFightNoCostAttempt();
        TrackingManager::WatchAdsBossFight();
    });
}

} // namespace vex
