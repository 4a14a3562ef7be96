/*
 * Gathers the level report and the interstitials that the popups of a battle share, each ad behind
 * a pacing rule of MainModel.
 */
#include "game/popups/results/BattleExits.h"

#include "game/ads/AdsManager.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

void BattleExits::ReportLevelStart() {
    TrackingManager::TrackingLevelStartCostCenter(TrackingManager::PlayMode(), MainModel::level);
}

void BattleExits::InterstitialOnLeaving(const char* placement) {
    if (MainModel::IsShowInterBackHome(MainModel::level))
        AdsManager::Instance().ShowInterstitial(placement);
}

// The limit itself already spares the player: if it is 5, four losses in a row still allow the ad
// and five do not.
void BattleExits::InterstitialOnRetry() {
    // A player on a long losing streak is spared.
    if (MainModel::IsShowInterstitial(MainModel::level) &&
        MainModel::nConsecutiveLoseTime < MainModel::remoteConfigValue.nLoseTimeDisableInterRetry)
        AdsManager::Instance().ShowInterstitial("ads-retry");
}

} // namespace vex
