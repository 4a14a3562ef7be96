/*
 * Gives the saved game's values their store keys, as compile-time character arrays that need no
 * include. Code refers to the constant while a save holds only the string, so a constant can be
 * renamed together with its users, whereas a changed string would no longer find what is already
 * stored. The arrays are `inline`, so the whole program shares one object for each. The sound and
 * tower names live in the same namespace, so a new constant must not reuse one of theirs.
 */
#pragma once

/// The store keys of the saved game. Players' saves hold them, so they never change.
namespace vex::GameConstant {

inline constexpr char PLAYER_PREF_LAST_DAY_ACCESS[] = "last-day-access";
inline constexpr char PLAYER_PREF_LAST_TIME_ACCESS[] = "last-time-access";
inline constexpr char PLAYER_PREF_TIME_REMAIN_SPINS[] = "time-remain-spins";
inline constexpr char PLAYER_PREF_TIME_REMAIN_FREE_RECRUIT[] = "time-remain-free-recruit";
inline constexpr char PLAYER_PREF_LAST_DAY_OPEN_SHOP_OFFER[] = "last-day-open-shop-offer";
inline constexpr char PLAYER_PREF_FIRST_TIME_ACCESS[] = "first-time-access";
// "map-level" is also how "map-level-tower-hero" begins, so keys have to be compared whole; a
// search by prefix would take one for the other.
inline constexpr char PLAYER_PREF_MAP_LEVEL[] = "map-level";
inline constexpr char PLAYER_PREF_BOSS_LEVEL[] = "boss-level";
inline constexpr char PLAYER_PREF_EXTRA_SLOTS[] = "extra-slots";
inline constexpr char PLAYER_PREF_CAMP[] = "camp";
// "barrack", "first-time-open-barrack" and "is-unlock-barrack" are three separate entries;
// clearing one leaves the other two.
inline constexpr char PLAYER_PREF_BARRACK[] = "barrack";
inline constexpr char PLAYER_PREF_HERO[] = "hero";
inline constexpr char PLAYER_PREF_USER_COIN[] = "user-coin";
inline constexpr char PLAYER_PREF_USER_DIAMOND[] = "user-diamond";
// A string cannot be worked out from its constant: this one adds "is-", and the premium pass below
// adds "is-unlock-". Search a save for the string, not for the name.
inline constexpr char PLAYER_PREF_VIP[] = "is-vip";
inline constexpr char PLAYER_PREF_IS_RATED_5[] = "is-rated-5";
inline constexpr char PLAYER_PREF_REMOVE_ADS[] = "is-remove-ads";
inline constexpr char PLAYER_PREF_ENABLE_SPEED_MODE[] = "is-enable-speed-mode";
inline constexpr char PLAYER_PREF_PREMIUM_PASS[] = "is-unlock-premium-pass";
inline constexpr char PLAYER_PREF_FIRST_TIME_OPEN_IDLE_REWARD[] = "first-time-open-idle-reward";
inline constexpr char PLAYER_PREF_FIRST_TIME_OPEN_UNIT_PACK[] = "first-time-open-unit-pack";
inline constexpr char PLAYER_PREF_FIRST_TIME_OPEN_BARRACK[] = "first-time-open-barrack";
inline constexpr char PLAYER_PREF_FIRST_TIME_OPEN_GAME[] = "first-time-open-game";
inline constexpr char PLAYER_PREF_IS_FIRST_TIME_SHOW_SKILL[] = "is-first-time-show-skill";
inline constexpr char PLAYER_PREF_ATTENDANCE_DAY[] = "attendance-day";
inline constexpr char PLAYER_PREF_LIST_ITEM_OFFER[] = "list-item-offer";
inline constexpr char PLAYER_PREF_KEY_COUNT[] = "key-count";
inline constexpr char PLAYER_PREF_FREE_COUNT_SPECIAL_CHEST[] = "free-count-special-chest";
inline constexpr char PLAYER_PREF_ATTEMPT_BOSS_TURN_LEFT[] = "attempt-boss-turn-left";
// Bronze, silver and gold have a key each, so the three values never mix. A further kind of pack
// would need its own.
inline constexpr char PLAYER_PREF_OPEN_PACK_BRONZE_NUM_TIME[] = "open-pack-bronze-num-time";
inline constexpr char PLAYER_PREF_OPEN_PACK_SILVER_NUM_TIME[] = "open-pack-silver-num-time";
inline constexpr char PLAYER_PREF_OPEN_PACK_GOLD_NUM_TIME[] = "open-pack-gold-num-time";
inline constexpr char PLAYER_PREF_FREE_COUNT_SHOP_GOLD[] = "free-count-shop-gold";
inline constexpr char PLAYER_PREF_FREE_COUNT_SHOP_DIAMOND[] = "free-count-shop-diamond";
inline constexpr char PLAYER_PREF_FREE_SHOP_TROOP[] = "free-shop-troop";
inline constexpr char PLAYER_PREF_AUTO_GEN_LEVEL_TROOPS_LIST[] = "auto-gen-level-troops-list";
// Differs from the key above only by "-new", and neither entry sees what is stored under the
// other.
inline constexpr char PLAYER_PREF_AUTO_GEN_LEVEL_TROOPS_LIST_NEW[] =
    "auto-gen-level-troops-list-new";
// The sound, music and vibra strings end in "-setting", which their constants leave out.
inline constexpr char PLAYER_PREF_SOUND[] = "sound-setting";
inline constexpr char PLAYER_PREF_MUSIC[] = "music-setting";
inline constexpr char PLAYER_PREF_VIBRA[] = "vibra-setting";
inline constexpr char PLAYER_PREF_FEATURE_UNLOCK[] = "feature-unlock";
inline constexpr char PLAYER_PREF_UNLOCK_BARRACK[] = "is-unlock-barrack";
inline constexpr char PLAYER_PREF_UNITS_UNLOCKED[] = "units-unlocked";
// The key above plus "-reward-status". The hero pair below is built the same way, so list and
// status are stored and must be reset separately.
inline constexpr char PLAYER_PREF_UNITS_UNLOCKED_REWARD_STATUS[] = "units-unlocked-reward-status";
inline constexpr char PLAYER_PREF_HERO_UNLOCKED[] = "hero-unlocked";
inline constexpr char PLAYER_PREF_HERO_UNLOCKED_REWARD_STATUS[] = "hero-unlocked-reward-status";
// The stored string is the constant's own name in capitals, unlike the hyphenated keys around it.
// Lower case would make it a different key.
inline constexpr char PLAYER_PROFILE_RECORD_LEVEL_LOSE[] = "PLAYER_PROFILE_RECORD_LEVEL_LOSE";
// The string has no "reward" in it, though the constant does.
inline constexpr char PLAYER_PROFILE_LEVEL_PROGRESS_REWARD_CLAIM[] =
    "player-profile-level-progress-claim";
inline constexpr char PLAYER_PREF_BOSSES_CURRENT_HP[] = "bosses-current-hp";
inline constexpr char PLAYER_PREF_BOSSES_CURRENT_STAGE[] = "bosses-current-stage";
inline constexpr char PLAYER_PREF_SAVED_UNIT_REWARDS_INGAME[] = "saved-unit-rewards-ingame";
inline constexpr char PLAYER_PREF_COUNT_TIME_GET_REWARD_WITHOUT_WATCH_ADS_IN_DAY[] =
    "n-time-get-reward-without-watch-ads-in-day";
inline constexpr char PLAYER_PREF_CHECKED_IN[] = "checked-in";
inline constexpr char PLAYER_PREF_N_CONSECUTIVE_LOSE_TIME[] = "n-consecutive-lose-time";
inline constexpr char PLAYER_PREF_IS_PICK_UP_KEY[] = "is-pick-up-key";
inline constexpr char PLAYER_PREF_TIME_REMAIN_SALE_OFF_GOLD[] = "time-remain-sale-off-gold";
inline constexpr char PLAYER_PREF_TIME_REMAIN_SALE_OFF_DIAMOND[] = "time-remain-sale-off-diamond";
inline constexpr char PLAYRE_PREF_SHOW_RATING_COUNT[] = "show-rating-count";
inline constexpr char PLAYER_PREF_PLAYER_POWER[] = "player-power";
inline constexpr char PLAYER_PREF_LEVEL_SAVE_POWER[] = "level-save-power";
inline constexpr char PLAYER_PREF_MAXIMUM_GOLD[] = "maximum-gold";
// Kept apart from `PLAYER_PREF_MAP_LEVEL`, so storing one level leaves the other as it was.
inline constexpr char PLAYER_PREF_MAP_LEVEL_TH[] = "map-level-tower-hero";
inline constexpr char PLAYER_PREF_CURRENT_SKIN[] = "current-skin";
// A second name for the same array, not a second entry: what is written under either name is read
// under both. The `&` keeps the array type; plain `auto` would turn it into a pointer, and
// `sizeof` would no longer give the 13 bytes of "current-skin" and its terminator.
inline constexpr auto& PLAYER_PREF_SKIN_USED = PLAYER_PREF_CURRENT_SKIN;
inline constexpr char PLAYER_PREF_SPIN_PAGE_INTRODUCED[] = "spin-page-introduced";

inline constexpr char PLAYER_PREF_LOGIN_INDEX[] = "login-index";
inline constexpr char PLAYER_PREF_MISSION_LEVEL[] = "mission-level";
inline constexpr char PLAYER_PREF_MISSION_EXP[] = "mission-exp";
inline constexpr char PLAYER_PREF_MISSION_REWARD_FREE_RECEIVED[] = "mission-reward-free-received";
inline constexpr char PLAYER_PREF_MISSION_REWARD_GOLDEN_RECEIVED[] =
    "mission-reward-golden-received";
// Daily and weekly have a stats key and a claimed key each, so one period can be reset without
// touching the other. The vip key further down holds claims only.
inline constexpr char PLAYER_PREF_MISSION_DAILY_STATS[] = "mission-daily-stats";
inline constexpr char PLAYER_PREF_MISSION_WEEKLY_STATS[] = "mission-weekly-stats";
inline constexpr char PLAYER_PREF_MISSION_DAILY_CLAIMED[] = "mission-daily-claimed";
inline constexpr char PLAYER_PREF_MISSION_WEEKLY_CLAIMED[] = "mission-weekly-claimed";
inline constexpr char PLAYER_PREF_MISSION_VIP_CLAIMED[] = "mission-vip-claimed";

} // namespace vex::GameConstant
