/*
 * Gathers compile-time limits, default amounts, texts and path parts, and brings in the enums and
 * the shared name lists with them. `AssetManager` and the level configs join the folder paths to a
 * name, and the recruit prices fall back on the pack prices. Several values describe the same camp
 * grid and have to change together.
 */
#pragma once

#include "game/config/Enums.h"
#include "game/config/names/Animations.h"
#include "game/config/names/SavedKeys.h"
#include "game/config/names/Sounds.h"
#include "game/config/names/Tower.h"

/// The limits, amounts and names that the whole game shares.
namespace vex::GameConstant {

// Also caps the number in a group's template name: for a class with no smaller limit of its own,
// level 10 still ends in "-4". Raising it makes `UnitGroupName` ask for templates with higher
// numbers.
inline constexpr int MAX_UNIT_COUNT = 4;
inline constexpr int MAX_UNIT_LEVEL = 10;
// Equals `MAX_ROW_CAMP` times `MAX_COLUMN_CAMP`, 3 x 5, and the number of comma-separated places
// in `DEFAULT_CAMP`.
inline constexpr int MAX_SLOT_COUNT = 15;
inline constexpr int MAX_ROW_CAMP = 3;
inline constexpr int MAX_COLUMN_CAMP = 5;
inline constexpr int MAX_DAILY_GIFT_COUNT = 7;
inline constexpr int MAX_EXP = 1000;
inline constexpr int MAX_LEVEL_MISSION = 20;
inline constexpr int LEVEL_TUTORIAL_MERGE = 1;
inline constexpr int VIP_GEM_REWARD = 200;
inline constexpr int VIP_MAX_ADS_REWARD_FREE_PER_DAY = 10;
// `BronzePrice` charges this when its table is empty or the row it picks has no positive price;
// `SilverPrice` uses the next constant in the same way.
inline constexpr int PRICE_UNIT_PACK_COMMON = 2000;
inline constexpr int PRICE_UNIT_PACK_RARE = 5000;
inline constexpr int COUNT_TOTAL_LEVEL = 100;
inline constexpr float MAP_BOUNDARY_Y_MAX = 1.5f;
inline constexpr float MAP_BOUNDARY_Y_MIN = -3.5f;
inline constexpr int DEFAULT_GOLD = 1000;
inline constexpr int DEFAULT_REWARD_LOSE = 200;
inline constexpr int DEFAULT_REWARD_GOLD_WIN = 1000;
inline constexpr int DEFAULT_REWARD_DIAMOND_WIN = 0;
inline constexpr int DEFAULT_REWARD_PER_UNIT = 10;
inline constexpr int MAX_BACKGROUND_INGAME = 5;
inline constexpr int MAX_KEY_COUNT = 3;
inline constexpr int SORT_ORDER_LOCK = 2;
inline constexpr int SORT_ORDER_KEY = 3;
inline constexpr int SORT_ORDER_OBJECT_FLYING = 991;

// The texts here are char arrays: `==` between two of them compares addresses, and `+` needs a
// `std::string` on the other side.
inline constexpr char MESSAGE_NO_ADS[] = "No Video ads are available at the moment";
inline constexpr char MESSAGE_CAMP_EMPTY[] = "Your camp is empty";
inline constexpr char INSTRUCTION_MERGE[] = "MOVE IDENTICAL TROOPS TOGETHER TO MERGE THEM!";
inline constexpr char INSTRUCTION_DEPLOY[] = "SELECT A SLOT TO DEPLOY THE UNIT!";

inline constexpr char SCENE_LOADING[] = "Loading";
inline constexpr char SCENE_HOME[] = "Home";
inline constexpr char SCENE_GAME[] = "InGame";
inline constexpr char SCENE_GAME_TOWER_HERO[] = "HeroTowerMode";

inline constexpr char FOLDER_CONFIG_UNIT[] = "config-unit";
// The closing slash belongs to the value, because the name is appended directly: "orc" gives
// "units/canvas/orc". The same holds for the group and level folders below.
inline constexpr char PATH_UNITS_CANVAS[] = "units/canvas/";
inline constexpr char PATH_UNIT_GROUPS_CANVAS[] = "unit-groups/canvas/";
inline constexpr char PATH_UNIT_GROUPS_SPRITE[] = "unit-groups/sprite/";
// `LevelConfig::SetLevelSourceFile` puts this before the file name, and the boss levels use
// `PATH_BOSS_LEVELS` likewise.
inline constexpr char PATH_LEVELS[] = "levels/";
inline constexpr char PREFIX_FILE_LEVEL_CONFIG[] = "level-";
inline constexpr char PATH_BOSS_LEVELS[] = "boss-levels/";
inline constexpr char PATH_CONFIG_CHEST[] = "config-chest";
inline constexpr char PATH_CONFIG_PACK_PRICE[] = "config-pack-price";
inline constexpr char PATH_CONFIG_LEVEL_PROGRESS[] = "config-level-progress";
inline constexpr char PATH_CONFIG_MISSION_DAILY[] = "config-mission-daily";
inline constexpr char PATH_CONFIG_MISSION_WEEKLY[] = "config-mission-weekly";
inline constexpr char PATH_CONFIG_MISSION_REWARD_FREE[] = "config-reward-mission-free";
inline constexpr char PATH_CONFIG_MISSION_REWARD_PREMIUM[] = "config-reward-mission-premium";
inline constexpr char PATH_CONFIG_LEVEL[] = "level-temp";
inline constexpr char PATH_BACKGROUND_INGAME[] = "bgs/bg-";
inline constexpr char PATH_LEVEL_CONFIG[] = "level-config/";

// One place per slot, with nothing between the commas for an empty one. The three troops stand in
// slots 0, 6 and 10, counted from 0.
inline constexpr char DEFAULT_CAMP[] = "SwordMan-1,,,,,,SwordMan-1,,,,SwordMan-1,,,,";
// In rows of five these are the first three places of each row. They include slots 0, 6 and 10,
// which `DEFAULT_CAMP` fills.
inline constexpr char DEFAULT_ACTIVE_SLOTS[] = "0,1,2,5,6,7,10,11,12";
inline constexpr char DEFAULT_UNITS_UNLOCKED[] = "SwordMan:1";
inline constexpr char DEFAULT_UNITS_UNLOCKED_CLAIM[] = "SwordMan:0";
inline constexpr char DEFAULT_HERO_UNLOCKED[] = "";
inline constexpr char DEFAULT_HERO_UNLOCKED_CLAIM[] = "";

inline constexpr char MISSION_KEY_LOGIN[] = "login";
inline constexpr char MISSION_KEY_PLAY[] = "play";
inline constexpr char MISSION_KEY_RECRUIT[] = "recruit";
inline constexpr char MISSION_KEY_MERGE[] = "merge";
inline constexpr char MISSION_KEY_SPIN[] = "spin";
inline constexpr char MISSION_KEY_EARN_GOLD[] = "earn-gold";
inline constexpr char MISSION_KEY_BUY_TROOP[] = "buy-troop";

inline constexpr char NAME_TUTORIAL[] = "tutorial";
inline constexpr char NAME_MASK[] = "mask-tutorial";
inline constexpr char SKIN_RED[] = "red_";
inline constexpr char SKIN_BLUE[] = "blue_";
inline constexpr char SKIN_DEFAULT_PLAYER[] = "0";

} // namespace vex::GameConstant
