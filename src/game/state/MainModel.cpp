/*
 * Loads and saves the game's state as a whole. The Visit functions pass each saved field to a
 * callable with its store key and first-start value, and the same walk serves reading, writing
 * and, for the daily fields, the reset of a new day. LoadGame reads everything and then corrects
 * values that are out of range. LoadResources runs it after the unit catalogue, which it needs,
 * and before the level tables, to which progress is fitted at the end.
 */
#include "game/state/MainModel.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "game/config/tower/LevelConfigTH.h"
#include "game/state/MissionManager.h"
#include "game/state/UnitRarityData.h"
#include "game/state/save/SavedFields.h"
#include "game/state/save/SavedTroops.h"

namespace vex {

using namespace GameConstant;

namespace {

using M = MainModel;

// Key, variable and default stand in one call, so loading and saving cannot drift apart. A field
// missing from these lists would be neither read nor written, and a changed key would leave the
// value stored under the old one unread.
void VisitPlayerFields(const auto& field) {
    field(PLAYER_PREF_USER_COIN, M::totalGold, DEFAULT_GOLD);
    field(PLAYER_PREF_USER_DIAMOND, M::totalDiamond, 0);
    field(PLAYER_PREF_MAXIMUM_GOLD, M::maximumGold, 0);
    field(PLAYER_PREF_KEY_COUNT, M::keyCount, 0);
    field(PLAYER_PREF_IS_PICK_UP_KEY, M::isPickUpKey, false);
    field(PLAYER_PREF_ATTEMPT_BOSS_TURN_LEFT, M::attemptBossTurnLeft, 2);

    field(PLAYER_PREF_VIP, M::isVIP, false);
    field(PLAYER_PREF_REMOVE_ADS, M::isRemoveAds, false);
    field(PLAYER_PREF_PREMIUM_PASS, M::isUnlockPremiumPass, false);
    field(PLAYER_PREF_IS_RATED_5, M::isRated, false);
    field(PLAYRE_PREF_SHOW_RATING_COUNT, M::showRatingCount, -1);

    field(PLAYER_PREF_SOUND, M::soundState, 1);
    field(PLAYER_PREF_MUSIC, M::musicState, 1);
    field(PLAYER_PREF_VIBRA, M::vibraState, 1);
    field(PLAYER_PREF_ENABLE_SPEED_MODE, M::isEnableSpeedMode, false);

    field(PLAYER_PREF_FIRST_TIME_OPEN_IDLE_REWARD, M::isFirstTimeOpenIdleReward, true);
    field(PLAYER_PREF_FIRST_TIME_OPEN_UNIT_PACK, M::isFirstTimeOpenUnitPack, true);
    field(PLAYER_PREF_FIRST_TIME_OPEN_BARRACK, M::isFirstTimeOpenBarrack, true);
    field(PLAYER_PREF_IS_FIRST_TIME_SHOW_SKILL, M::isFirstTimeShowSkill, true);
    field(PLAYER_PREF_SPIN_PAGE_INTRODUCED, M::spinPageIntroduced, 0);
}

void VisitShopFields(const auto& field) {
    field(PLAYER_PREF_OPEN_PACK_BRONZE_NUM_TIME, M::nTimeOpenPackBronze, 0);
    field(PLAYER_PREF_OPEN_PACK_SILVER_NUM_TIME, M::nTimeOpenPackSilver, 0);
    field(PLAYER_PREF_OPEN_PACK_GOLD_NUM_TIME, M::nTimeOpenPackGold, 0);
    // The default is text, unlike the plain numbers around it, since the field is a map of waits
    // by page.
    field(PLAYER_PREF_TIME_REMAIN_SPINS, M::timeRemainSpins, "{}");
    field(PLAYER_PREF_TIME_REMAIN_FREE_RECRUIT, M::timeRemainFreeRecruit, 120);
    field(PLAYER_PREF_LAST_DAY_OPEN_SHOP_OFFER, M::lastDayOpenShopOffer, 0);
    field(PLAYER_PREF_ATTENDANCE_DAY, M::attendanceDay, 0);
}

/// The fields that take their first-start value again on each new day.
void VisitDailyFields(const auto& field) {
    // The reset in LoadGame assigns these defaults straight to the variables, without parsing, so
    // each must be assignable as it stands. With a stored freeShopTroop of 0, the first load of a
    // new day makes it 1 again.
    field(PLAYER_PREF_CHECKED_IN, M::checkedIn, false);
    field(PLAYER_PREF_FREE_COUNT_SPECIAL_CHEST, M::freeCountSpecialChest, 0);
    field(PLAYER_PREF_FREE_COUNT_SHOP_GOLD, M::freeCountShopGold, 0);
    field(PLAYER_PREF_FREE_COUNT_SHOP_DIAMOND, M::freeCountShopDiamond, 0);
    field(PLAYER_PREF_FREE_SHOP_TROOP, M::freeShopTroop, 1);
    field(PLAYER_PREF_COUNT_TIME_GET_REWARD_WITHOUT_WATCH_ADS_IN_DAY,
          M::nTimeGetRewardWithoutWatchAdsInDay, 0);
}

void VisitProgressFields(const auto& field) {
    field(PLAYER_PREF_MAP_LEVEL, M::level, 0);
    field(PLAYER_PREF_BOSS_LEVEL, M::bossLevel, 0);
    field(PLAYER_PREF_MAP_LEVEL_TH, M::levelTH, 0);
    field(PLAYER_PREF_FEATURE_UNLOCK, M::featureUnlockId, 0);
    field(PLAYER_PREF_UNLOCK_BARRACK, M::isUnlockBarrack, false);
    field(PLAYER_PREF_EXTRA_SLOTS, M::activeSlots, DEFAULT_ACTIVE_SLOTS);

    field(PLAYER_PREF_UNITS_UNLOCKED, M::unitsUnlocked, DEFAULT_UNITS_UNLOCKED);
    field(PLAYER_PREF_UNITS_UNLOCKED_REWARD_STATUS, M::unitsUnlockedRewardClaim,
          DEFAULT_UNITS_UNLOCKED_CLAIM);
    field(PLAYER_PREF_HERO_UNLOCKED, M::heroUnlocked, DEFAULT_HERO_UNLOCKED);
    field(PLAYER_PREF_HERO_UNLOCKED_REWARD_STATUS, M::heroUnlockedRewardClaim,
          DEFAULT_HERO_UNLOCKED_CLAIM);

    field(PLAYER_PREF_N_CONSECUTIVE_LOSE_TIME, M::nConsecutiveLoseTime, 0);
    field(PLAYER_PROFILE_RECORD_LEVEL_LOSE, M::trackLevelLose, "0:0");
    field(PLAYER_PROFILE_LEVEL_PROGRESS_REWARD_CLAIM, M::checkLevelProgressRewardClaim, "0:0");
    field(PLAYER_PREF_BOSSES_CURRENT_HP, M::bossesHP, ":0");
    field(PLAYER_PREF_BOSSES_CURRENT_STAGE, M::bossesStage, ":0");
    field(PLAYER_PREF_SAVED_UNIT_REWARDS_INGAME, M::unitRewardIngame, ":0");

    constexpr char noArmies[] = "-1|Archer:1;Archer:2/";
    field(PLAYER_PREF_AUTO_GEN_LEVEL_TROOPS_LIST, M::autoGenList, noArmies);
    field(PLAYER_PREF_AUTO_GEN_LEVEL_TROOPS_LIST_NEW, M::autoGenListNew, noArmies);
    field(PLAYER_PREF_PLAYER_POWER, M::oldPlayerPower, 0.0f);
    field(PLAYER_PREF_LEVEL_SAVE_POWER, M::levelSavePower, "");
}

/// Every field that is saved just as it stands.
void VisitSavedFields(const auto& field) {
    VisitPlayerFields(field);
    VisitShopFields(field);
    VisitDailyFields(field);
    VisitProgressFields(field);
}

/// These numbers pick from tables, so no stored value may take them outside.
void KeepIndicesInRange() {
    // Only the lower end is held here, except for the attendance day, which starts again at 0 once
    // it is past the last gift. The upper end of levelTH depends on its table and is held by
    // FitProgressToTables.
    for (int* index : {&M::level, &M::bossLevel, &M::levelTH, &M::attendanceDay})
        *index = std::max(*index, 0);
    if (M::attendanceDay >= MAX_DAILY_GIFT_COUNT)
        M::attendanceDay = 0;
}

/// No stored value may leave the player in debt, or without the slots that everyone starts with.
void KeepPossessionsSound() {
    // A stored balance of -50 becomes 0. The hero loop below walks a copy of the map, because it
    // writes to the map itself.
    for (int* balance : {&M::totalGold, &M::totalDiamond, &M::keyCount, &M::attemptBossTurnLeft})
        *balance = std::max(*balance, 0);
    // A hero below level 1 would fight with no health that a blow can take.
    for (const auto& [hero, level] : Counts(M::heroUnlocked))
        if (level < 1)
            M::heroUnlocked[hero] = 1;
    // Items are text, so one that does not parse as a number is no slot; neither is MAX_SLOT_COUNT
    // itself, as slots count from 0.
    const auto isSlot = [](const std::string& item) {
        const std::optional<int> slot = ParseInt(item);
        return slot && *slot >= 0 && *slot < MAX_SLOT_COUNT;
    };
    // The defaults come in only when no item is a valid slot; a list with even one is left as it
    // is.
    if (std::ranges::none_of(M::activeSlots, isSlot))
        M::activeSlots = Split(DEFAULT_ACTIVE_SLOTS, ',');
}

} // namespace

void MainModel::LoadResources() {
    LoadUnitConfig();
    LoadGame();
    UnitRarityData::Init();
    LoadLevelConfig();
    levelConfig = LevelConfigTH::Shipped().Load();
    LoadChestConfig();
    LoadPackPriceConfig();
    LoadLevelProgressInfoConfig();
    LoadMissionConfig();
    LoadDesignerConfig();
    // LoadGame has already called this, but on the first load the tables were still empty then, so
    // the limits take hold only here.
    FitProgressToTables();
}

void MainModel::LoadGame() {
    const SaveReader read;
    LoadClocks();
    VisitSavedFields(read);
    // Comes after the read, which would otherwise bring the previous day's values back.
    if (isFirstAccessInDay)
        VisitDailyFields([](std::string_view, auto& value, auto fresh) { value = fresh; });
    // Kept out of the Visit functions because SaveGame stores 0 for this key whatever the variable
    // holds. The flag keeps its value for this run and is false from the next load after a save.
    read(PLAYER_PREF_FIRST_TIME_OPEN_GAME, isFirstTimeOpenGame, true);
    // Any stored number other than Jinglet's falls back to the default skin, so an unknown one
    // does not reach currentSkinType.
    const bool isJinglet =
        Store::GetInt(PLAYER_PREF_CURRENT_SKIN) == static_cast<int>(SkinType::Jinglet);
    currentSkinType = isJinglet ? SkinType::Jinglet : SkinType::Default;
    SavedTroops::LoadBarrack();
    SavedTroops::LoadCamp();
    SavedTroops::LoadHero();
    SavedTroops::LoadListItemOffer();
    MissionManager::LoadData();
    KeepIndicesInRange();
    KeepPossessionsSound();
    FitProgressToTables();
}

void MainModel::SaveGame() {
    SaveClocks();
    VisitSavedFields(SaveWriter());
    Store::SetInt(PLAYER_PREF_FIRST_TIME_OPEN_GAME, 0);
    Store::SetInt(PLAYER_PREF_CURRENT_SKIN, static_cast<int>(currentSkinType));
    SavedTroops::SaveListItemOffer();
    SavedTroops::SaveCamp();
    SavedTroops::SaveBarrack();
    SavedTroops::SaveHero();
    MissionManager::SaveData();
    // Comes last, so that all the values set above go out together.
    Store::Flush();
}

void MainModel::FitProgressToTables() {
    // With 50 levels, a saved 60 becomes 49. An empty table is passed over, as its last index
    // would be -1. levelPlaying is set afterwards so that it takes the capped value.
    if (levelConfig.Count() > 0)
        levelTH = std::min(levelTH, levelConfig.Count() - 1);
    levelPlaying = levelTH;
    for (const LevelProgressConfigs& milestone : listLevelProgressInfoConfig.levelProgressConfigs)
        InitLevelProgressCheckList(milestone.level);
}

} // namespace vex
