/*
 * Answers which home menu buttons show and which have news, straight from `MainModel` and the spin
 * cooldowns. Nothing is stored or changed here, so an answer holds only until the level, gold or
 * claims change, and the caller has to ask again after that.
 */
#include "game/home/menu/MenuRules.h"

#include "game/state/Cooldowns.h"
#include "game/state/MainModel.h"

#include <algorithm>

namespace vex::MenuRules {

namespace {

constexpr int kCampNoticeGold = 2000;
constexpr int kFreeClaimsInShop = 3;

} // namespace

// The level tests are strict: with a configured level of 5, the button is still missing at 5 and
// appears at 6. The barrack goes by its own flag, and the daily reward needs a remote switch as
// well.
bool HasButton(FeatureType feature) {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    const int level = MainModel::level;
    switch (feature) {
    case FeatureType::Barrack:
        return MainModel::isUnlockBarrack;
    case FeatureType::Camp:
        return level > remote.levelUnlockFeatureCamp;
    case FeatureType::Book:
        return level > remote.levelUnlockFeatureBook;
    case FeatureType::Shop:
        return level > remote.levelUnlockFeatureShop;
    case FeatureType::Spin:
        return level > remote.levelUnlockFeatureSpin;
    case FeatureType::DailyReward:
        return level > remote.levelUnlockFeatureDailyReward && remote.setupButtonDailyMain;
    case FeatureType::Mission:
        return level > remote.levelUnlockFeatureMission;
    case FeatureType::Tower:
        return level > remote.levelUnlockButtonTower;
    case FeatureType::BossFight:
        return level > remote.levelUnlockFeatureBossFight;
    case FeatureType::IdleReward:
        return level > remote.levelShowIdleReward;
    default:
        return feature == FeatureType::LevelInfo;
    }
}

bool HasSkinButton() {
    return MainModel::level > MainModel::remoteConfigValue.levelShowButtonJingletPack &&
           MainModel::currentSkinType != SkinType::Jinglet;
}

// Unlike the buttons, a page counts from its own level on, so one set to 5 is reached at 5.
int SpinPagesReached() {
    const auto isReached = [](const LuckySpinData& page) {
        return page.levelUnlock <= MainModel::level;
    };
    return static_cast<int>(
        std::ranges::count_if(MainModel::luckySpinConfig.luckySpinData, isReached));
}

bool CampHasNews() {
    return MainModel::totalGold >= kCampNoticeGold;
}

bool SpinHasNews() {
    // Fewer stored waits than configured pages is news by itself; the shortest wait is only looked
    // at when there are enough of them.
    return MainModel::timeRemainSpins.size() < MainModel::luckySpinConfig.luckySpinData.size() ||
           Cooldowns::ShortestSpinWait() <= 0;
}

bool ShopHasNews() {
    return MainModel::freeCountShopGold < kFreeClaimsInShop ||
           MainModel::freeCountShopDiamond < kFreeClaimsInShop || MainModel::freeShopTroop == 1;
}

bool BookHasNews() {
    // One entry at 0 is enough; with no entries there is no news.
    return std::ranges::any_of(MainModel::unitsUnlockedRewardClaim,
                               [](const auto& entry) { return entry.second == 0; });
}

} // namespace vex::MenuRules
