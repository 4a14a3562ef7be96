/*
 * Plays the arrival as one coroutine that runs the checks of ArrivalChecks in a fixed order. A
 * step switches input off, runs its check, pauses, switches input on and then waits until no popup
 * is open; a guided step waits for the tutorial to end as well. Each check is therefore made only
 * after the player has dealt with what came before, and sees the state that this left.
 */
#include "game/home/arrival/ArrivalSequence.h"

#include "engine/ui/Input.h"
#include "game/ads/InAppReviewManager.h"
#include "game/common/PopupManager.h"
#include "game/home/arrival/ArrivalChecks.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"

#include <algorithm>

namespace vex {

namespace {

constexpr float kShortPause = 0.1f;
constexpr float kPopupPause = 0.5f;

using Check = bool (*)();

Routine PopupsClosed() {
    return Until([] { return PopupManager::nPopupOpening() <= 0; });
}

Routine TutorialOver() {
    return Until([] { return !TutorialShared::isOn; });
}

/// Runs the check with input off, and leaves it off until what it opened has settled.
Routine Decide(Check check) {
    Input::SetEnabled(false);
    const bool hasPopup = check();
    // The longer pause gives a new popup time to be counted as open. Without it PopupsClosed could
    // be satisfied at once and the next check would run on top of it.
    co_await RealSeconds(hasPopup ? kPopupPause : kShortPause);
    Input::SetEnabled(true);
}

Routine Step(Check check) {
    co_await Decide(check);
    co_await PopupsClosed();
}

/// A step that a pointer may be part of.
Routine GuidedStep(Check check) {
    co_await Decide(check);
    // The tutorial comes first, because the button it points at may open a popup, which then has
    // to be closed too.
    co_await TutorialOver();
    co_await PopupsClosed();
}

Routine PayMilestones() {
    MainController::onUpdateBossAttemptEvent.Raise();
    co_await Step(ArrivalChecks::CheckCompletedLevelProgressReward);
    // Input stays off across the pause and into the next step, whose Decide switches it on again.
    Input::SetEnabled(false);
    co_await Seconds(0.2f);
}

Routine AskForReview() {
    if (MainModel::IsShowRateUs())
        InAppReviewManager::Instance().Rate();
    co_await RealSeconds(kShortPause);
    co_await PopupsClosed();
}

Routine AnnounceNextFeature() {
    // Returning true makes Decide take the longer pause that an opened popup needs.
    co_await Step([] {
        MainController::OpenPopup(PopupType::UnlockFeature);
        return true;
    });
    co_await TutorialOver();
    co_await PopupsClosed();
}

/// Features that share a level are all judged by the last of them.
Routine AnnounceFeatures() {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    const std::vector<std::int64_t> levels = remote.LevelsUnlockFeature();
    const std::vector<FeatureType> features = remote.ListFeature();
    for (const std::int64_t level : levels) {
        // Finds the last entry with this level, which requires the levels to be in ascending
        // order. With levels 3, 5, 5, 8 the search for 5 stops at index 3, so the result is 2 for
        // both entries of level 5.
        const auto last = std::ranges::upper_bound(levels, level) - levels.begin() - 1;
        // The player must be past the level, not just at it. The unlock id is read anew on each
        // pass, since an announcement may have moved it on.
        if (MainModel::level <= level || last < MainModel::featureUnlockId)
            continue;
        // Without a button in the menu there is nothing to announce, so the daily reward is
        // unlocked without a popup. OpenDailyReward shows it later in the sequence.
        if (features[last] == FeatureType::DailyReward && !remote.setupButtonDailyMain)
            MainController::UnlockNewFeature();
        else
            co_await AnnounceNextFeature();
    }
}

} // namespace

Routine IEShowPopup() {
    using namespace ArrivalChecks;
    co_await PayMilestones();
    co_await GuidedStep(UnlockTroopsOfLevel);
    co_await Step(OfferMysteryChestOrFlashTroop);
    co_await AskForReview();
    co_await Step(OpenTreasure);
    co_await Step(OfferTiredOfAdsGift);
    co_await Step(CelebrateChestLevel);
    co_await AnnounceFeatures();
    co_await GuidedStep(OpenDailyReward);
    co_await GuidedStep(AnnounceFeatureStillDue);
    co_await GuidedStep(PointAtCampAfterLoss);
    co_await GuidedStep(PointAtNewSpinPage);
    // Nothing follows, so there is no need to wait for this popup to close.
    co_await Decide(AnnounceNewHero);
}

} // namespace vex
