/*
 * Works out which feature is next, has MainController unlock it and shows its icon and name from a
 * fixed table. OnEnabled keeps the feature in _feature, and CloseOnClick looks it up again to
 * decide whether the tutorial should point at its button. A feature without a row in the table is
 * still announced, by its plain name.
 */
#include "game/popups/unlock/PopupUnlockNewFeature.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/config/SpriteSources.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

#include <algorithm>

namespace vex {
namespace {

using enum FeatureType;
using Icons = FeatureIconSource;

// The icon is a pointer to a member, so a row can name its sprite at compile time, before the icon
// source is fetched.
struct Announcement {
    FeatureType feature;
    SpriteName Icons::*icon;
    const char* name;
    /// Whether the tutorial's hand then points at its button.
    bool pointedAt;
};

constexpr char kSpaces[] = "You've unlocked x3 battle spaces";
constexpr Announcement kAnnouncements[] = {
    {Camp, &Icons::camp, "Camp", true},
    {Spin, &Icons::spin, "Spin", true},
    {Barrack, &Icons::barrack, "Barrack", true},
    {Extra3Slots, &Icons::extraSpace, kSpaces, false},
    {Extra6Slots, &Icons::extraSpace, kSpaces, false},
    {Shop, &Icons::shop, "Shop", true},
    {DailyReward, &Icons::dailyReward, "Daily Reward", true},
    {Mission, &Icons::mission, "Mission", false},
    {Book, &Icons::book, "Book", false},
    {Tower, &Icons::tower, "Tower", false},
    {BossFight, &Icons::bossMode, "Boss Fight", false},
    {IdleReward, &Icons::idleReward, "Idle Reward", true},
};

const Announcement* AnnouncementOf(FeatureType feature) {
    const auto* found = std::ranges::find(kAnnouncements, feature, &Announcement::feature);
    return found == std::end(kAnnouncements) ? nullptr : found;
}

} // namespace

VEX_COMPONENT(PopupUnlockNewFeature);

void PopupUnlockNewFeature::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("iconFeature", _iconFeature);
    fields("featureName", _featureName);
}

void PopupUnlockNewFeature::OnEnabled() {
    const int step = MainModel::featureUnlockId;
    // A negative step stands for the barrack and does not reach the list, where it would be no
    // valid index.
    _feature = step < 0 ? Barrack : MainModel::remoteConfigValue.ListFeature().at(step);
    MainController::UnlockNewFeature();
    if (_feature == Extra3Slots || _feature == Extra6Slots)
        MainController::UnlockNewSpaces();

    if (const Announcement* announcement = AnnouncementOf(_feature)) {
        // The arrow binds first: it takes the member pointer from the row, which then picks the
        // sprite out of the icon source.
        _iconFeature->sprite = Icons::Get().*announcement->icon;
        _featureName->text = announcement->name;
    } else {
        _featureName->text = ToString(_feature);
        Log::Error("=============!!!Feature not found!!!");
    }
    AudioManager::Instance().Play("conffetti");
}

void PopupUnlockNewFeature::CloseOnClick() {
    AudioManager::Click();
    const Announcement* announcement = AnnouncementOf(_feature);
    // A feature without a row is pointed at as well, like those marked for it.
    if (!announcement || announcement->pointedAt)
        MainController::PlayTutorialPointButtonFeature(_feature);
    Close();
}

} // namespace vex
