/*
 * Builds the table that ties each remote key to the code that takes its text. Most entries get a
 * closure from `Into`, which holds a reference to a field and lets the field's type choose the
 * `Parse` overload; level lists go through `IntoListOrNone`, and two keys have functions of their
 * own. The overloads that can refuse a text work out the whole new value before they assign it, so
 * a `DataError` leaves the field as it was. Nothing is applied while the table is built: that
 * happens when a caller runs an entry's `apply`.
 */
#include "game/state/remote/RemoteKeys.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "game/state/MainModel.h"
#include "game/state/UnitRarityData.h"
#include "services/RemoteValuesService.h"

namespace vex {
namespace {

using TextList = RemoteConfigValue::TextList;

// Turns a failed parse into a `DataError`. As it throws before the caller's assignment, the old
// value stays.
template <class Number>
Number Required(std::optional<Number> number) {
    if (!number)
        throw DataError("expected a number");
    return *number;
}

// An empty text is zero and no error, so it overwrites whatever the field held.
void Parse(const std::string& text, std::int64_t& value) {
    value = text.empty() ? 0 : Required(ParseInt64(text));
}

void Parse(const std::string& text, int& value) {
    // Parsed in 64 bits and then passed through `Saturate`, so a number too wide for `int`, such
    // as 3000000000, is not refused by the parse.
    value = text.empty() ? 0 : Saturate(Required(ParseInt64(text)));
}

void Parse(const std::string& text, double& value) {
    value = text.empty() ? 0 : Required(ParseDouble(text));
}

void Parse(const std::string& text, bool& value) {
    // Case and outer blanks do not count, so " TRUE " is true.
    const std::string word = ToLower(Trim(text));
    const bool isTrue = word == "true" || word == "1";
    // A blank text passes as false, while any other unknown word, such as "yes", throws.
    if (!isTrue && word != "false" && word != "0" && !word.empty())
        throw DataError("expected true or false");
    value = isTrue;
}

void Parse(const std::string& text, TextList& value) {
    value = Split(text, ',');
}

/// An empty text keeps the record; a member that is left out takes its in-code default.
template <Record T>
void Parse(const std::string& text, T& record) {
    if (text.empty())
        return;
    const Json json = Json::Parse(text);
    // A fresh record is filled instead of the target. Members missing from the text then come from
    // the defaults and not from an earlier apply, and a throw halfway through cannot leave
    // `record` half read.
    T parsed;
    Read(Source{.json = json, .lenient = true}, parsed);
    record = std::move(parsed);
}

// The closure keeps a reference, not a copy, so `target` must outlive it. The fields used below
// belong to `MainModel` itself.
template <class T>
auto Into(T& target) {
    return [&target](const std::string& text) { Parse(text, target); };
}

/// A blank text is no item here, where `Into` makes it one.
TextList ListOrNone(const std::string& text) {
    return Trim(text).empty() ? TextList{} : Split(text, ',');
}

auto IntoListOrNone(TextList& target) {
    return [&target](const std::string& text) { target = ListOrNone(text); };
}

// Takes a list such as "3,7". For 3 it asks the service for the text of `LEVEL_TEST_3`, puts the
// level file prefix before it and offers the result as the source of level 3. Those further texts
// are read from the service at this moment, so they must have arrived before this key is applied.
void ApplyTestLevels(const std::string& text) {
    for (const std::string& item : ListOrNone(text)) {
        const std::optional<int> level = ParseInt(item);
        // An item that is no number is passed over without a log, and the rest of the list still
        // counts.
        if (!level)
            continue;
        const std::string key = kTestLevelPrefix + std::to_string(*level);
        const std::string file =
            GameConstant::PREFIX_FILE_LEVEL_CONFIG + RemoteValuesService::Get().GetText(key);
        // A refused file is logged and the loop goes on, so it does not hold back the levels after
        // it.
        if (!MainModel::battleLevelConfig.SetLevelSourceFile(*level, file))
            Log::Warning("The remote value {} is refused: {}", key, Quoted(file));
    }
}

// The unlock levels are parsed first, so that the rarity data is loaded with the new ones in
// place. If the parse throws, the load does not run.
void ApplyTroopLevels(const std::string& text) {
    MainModel::remoteConfigValue.ParseLevelUnlockTroops(Trim(text));
    UnitRarityData::Load();
}

} // namespace

// Some defaults are formatted from the field itself, as for `HIDE_HIGH_BANNER`. They show what the
// field holds at the time of the call, so a table built after values have been applied carries
// those values as its defaults.
std::vector<RemoteKey> RemoteKeys() {
    RemoteConfigValue& remote = MainModel::remoteConfigValue;
    // The short form gives name, function and service default. An entry without the third item
    // hands an absent key to `apply` as an empty text, which means 0 for a number, false for a
    // flag, no items for `IntoListOrNone` and no change for a record. So a new number whose
    // default is not 0 needs its third item.
    return {
        {"LEVEL_SHOW_REWARD_X4", Into(remote.levelShowRewardx4), "2"},
        {"USE_BANNER_ADAPTIVE", Into(remote.useAdaptiveBanner), "true"},
        {.name = "BANNER_MODE", .apply = Into(remote.bannerMode), .isStored = true},
        {"HIDE_HIGH_BANNER", Into(remote.hideHighBanner), fmt::format("{}", remote.hideHighBanner)},
        {"LEVEL_SHOW_INTER", Into(remote.levelShowInter), "0"},
        {"LEVEL_UNLOCK_FEATURE_CAMP", Into(remote.levelUnlockFeatureCamp), "1"},
        {"LEVEL_UNLOCK_FEATURE_SPIN", Into(remote.levelUnlockFeatureSpin), "5"},
        {"TIME_SHOW_INTER", Into(remote.timeShowInter), "20"},
        {"LEVEL_SHOW_INTER_FREQUENCY", IntoListOrNone(remote.levelsShowInterFrequency)},
        {"LEVEL_UNLOCK_FEATURE_3_SLOTS_EXTRA", Into(remote.levelUnlockFeature3SlotsExtra), "25"},
        {"LEVEL_UNLOCK_FEATURE_6_SLOTS_EXTRA", Into(remote.levelUnlockFeature6SlotsExtra), "60"},
        {"LEVEL_UNLOCK_FEATURE_SHOP", Into(remote.levelUnlockFeatureShop), "2"},
        {"LEVEL_UNLOCK_FEATURE_DAILY_REWARD", Into(remote.levelUnlockFeatureDailyReward), "3"},
        {"LEVEL_UNLOCK_FEATURE_MISSION", Into(remote.levelUnlockFeatureMission), "10"},
        {"LEVEL_SHOW_BUTTON_TOWER", Into(remote.levelUnlockButtonTower), "20"},
        {"LEVEL_UNLOCK_UNIT_PACK_RARE", Into(remote.levelUnlockUnitPackRare), "15"},
        {"LEVEL_WIN_SHOW_MYSTERY_CHEST", IntoListOrNone(remote.winLevelsShowMysteryChest)},
        {"LEVEL_LOSE_SHOW_MYSTERY_CHEST", IntoListOrNone(remote.loseLevelsShowMysteryChest)},
        {"COUNT_CONSECUTIVE_LOSE_LEVELS_SHOW_MYSTERY_CHEST",
         Into(remote.countConsecutiveLoseLevelsShowMysteryChest), "0"},
        {"TIME_RESET_SPIN", Into(remote.timeResetSpin), "120"},
        {"TIME_RESET_FREE_RECRUIT", Into(remote.timeResetFreeRecruit), "120"},
        {"SHOW_BANNER", Into(remote.isShowBanner), "true"},
        {"IS_NEW_GACHA_PRICING", Into(remote.isNewGachaPrice), "true"},
        {"LEVEL_TEST_LIST", ApplyTestLevels},
        {"TIME_DELAY_SHOW_BUTTON_X", Into(remote.timeDelayShowButtonX), "2"},
        {"LEVEL_UNLOCK_TROOPS", ApplyTroopLevels},
        {"N_LOSE_TIME_DISABLE_INTER_RETRY", Into(remote.nLoseTimeDisableInterRetry), "999"},
        {"N_INTER_TO_TIRED", Into(remote.nInterToTired), "5"},
        {"TIME_LIMIT_SHOW_FLASH_TROOP", Into(remote.timeLimitShowFlashTroop), "120"},
        {"TIME_RESET_BOSS_FIGHT", Into(remote.timeRefreshBossAttempt)},
        {"TIME_SALE_OFF_GOLD", Into(remote.timeSaleOffGold), "720"},
        {"TIME_SALE_OFF_DIAMOND", Into(remote.timeSaleOffDiamond), "720"},
        {"N_FAIL_SHOW_SUPER_RETRY", Into(MainModel::nFailTimeShowSRetry), "10"},
        {"SHOW_BUTTON_NEXT_ON_COMPLETE", Into(remote.showNextBtnOnComplete)},
        {"LEVEL_SHOW_BUTTON_BOSS", Into(remote.levelUnlockFeatureBossFight)},
        {"LEVEL_SHOW_POPUP_RATE_US", Into(remote.levelShowPopupRateUs)},
        {"SHOW_FREE_MERGED_FLASH_TROOP_AT_LEVEL", Into(remote.mergeLevelFlashTroop)},
        {"SHOW_BOSS_PALADIN", Into(remote.showPaladinBoss)},
        {"SET_UP_RATE_TYPE_CHEST", Into(remote.rateChestConfig)},
        {"LEVEL_SHOW_IN_APP_RATING", Into(remote.showInAppRatingConfig)},
        {"SET_UP_X2_KEY_9_CHEST", Into(remote.setUpX2Key9Chest), "false"},
        {"SET_GEM_TO_CHEST_SHOP", Into(remote.chestGemConfig)},
        {"SET_TIMING_SKILLS", Into(remote.setTimingSkills), "false"},
        {.name = "SET_UP_VALUE_RARITIES",
         .apply = Into(remote.rarityPowerFactor),
         .isStored = true},
        {.name = "SET_UP_DIFFICULTY_MULTIPLIER",
         .apply = Into(remote.difficulityMultiplier),
         .isStored = true},
        {.name = "SET_MULTIPLIER_POWER_BASE",
         .apply = Into(remote.multiplierPowerBase),
         .isStored = true},
        {.name = "UPDATE_DATA_LEVELS_DETAIL",
         .apply = Into(remote.levelDataConfig),
         .isBareList = true},
        {.name = "UPDATE_DATA_LEVELS_ALL",
         .apply = Into(remote.allLevelDataConfig),
         .isBareList = true,
         .isStored = true},
        {"LEVEL_SHOW_IDLE_REWARD", Into(remote.levelShowIdleReward), "3"},
        {"SET_RATE_POWER_UPDATE", Into(remote.ratePowerUpdate), "90"},
        {"TIME_DELAY_SHOW_INTER", Into(remote.showInterConfig)},
        {"LEVEL_SHOW_RATING", Into(MainModel::levelsShowRating)},
        {"NOT_BACK_TO_MAIN_TOWER", Into(MainModel::levelToPlayTHBeforeBackToMainMenu), "0"},
        {"SET_INTER_POPUP_BACK", Into(MainModel::setInterPopupBack), "true"},
        {"SET_LEVEL_FOCUS_OPEN_CHEST", Into(MainModel::levelFocusOpenChest), "6"},
        {kJingletPackKey, Into(remote.levelShowButtonJingletPack),
         fmt::format("{}", remote.levelShowButtonJingletPack)},
        {"SET_UP_BUTTON_DAILY_MAIN", Into(remote.setupButtonDailyMain),
         fmt::format("{}", remote.setupButtonDailyMain)},
    };
}

} // namespace vex
