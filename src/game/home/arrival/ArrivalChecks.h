#pragma once

/// The checks of the arrival sequence. Each opens or points at what is due, and says whether
/// there was anything.
namespace vex::ArrivalChecks {

/// Pays the unclaimed milestones of the last ten levels, and opens the first of their popups.
bool CheckCompletedLevelProgressReward();
bool UnlockTroopsOfLevel();
bool OfferMysteryChestOrFlashTroop();
bool OpenTreasure();
bool OfferTiredOfAdsGift();
/// Once for each chest level of the recruit camp after the first.
bool CelebrateChestLevel();
/// Only while the daily reward has no button of its own.
bool OpenDailyReward();
bool AnnounceFeatureStillDue();
bool PointAtCampAfterLoss();
bool PointAtNewSpinPage();
bool AnnounceNewHero();

} // namespace vex::ArrivalChecks
