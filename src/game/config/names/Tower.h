/*
 * Holds two vocabularies that meet in `SlotConfig::Tag`: the slot types that a level file writes
 * and the tags they are turned into. Level types, goals and titles follow. `SlotConfig` also sorts
 * types by the words inside them, so the spelling of a slot type decides how its occupant is
 * treated, and a new one should be checked against those words.
 */
#pragma once

/// The words of tower level files, and the tags of what they place.
namespace vex::GameConstant {

// Tags and slot types differ in case, "Boss-1" against "boss-1", and the comparisons respect case,
// so one cannot stand in for the other.
inline constexpr char TAG_BODY[] = "Body";
inline constexpr char TAG_PLAYER[] = "Player";
inline constexpr char TAG_ALLY[] = "Ally";
inline constexpr char TAG_MINION_1[] = "Minion-1";
inline constexpr char TAG_MINION_2[] = "Minion-2";
inline constexpr char TAG_MINION_3[] = "Minion-3";
inline constexpr char TAG_MINION_4[] = "Minion-4";
inline constexpr char TAG_MINION_5[] = "Minion-5";
inline constexpr char TAG_ARCHER_1[] = "Archer-1";
inline constexpr char TAG_ARCHER_2[] = "Archer-2";
inline constexpr char TAG_ARCHER_3[] = "Archer-3";
inline constexpr char TAG_ARCHER_4[] = "Archer-4";
inline constexpr char TAG_ARCHER_5[] = "Archer-5";
inline constexpr char TAG_BOSS_1[] = "Boss-1";
inline constexpr char TAG_BOSS_2[] = "Boss-2";
inline constexpr char TAG_BOSS_3[] = "Boss-3";
inline constexpr char TAG_BOSS_4[] = "Boss-4";
inline constexpr char TAG_OBJECT_FLAX[] = "ObjectFlax";
inline constexpr char TAG_OBJECT_PILLAR[] = "ObjectPillar";
inline constexpr char TAG_OBJECT_SHIELD[] = "ObjectShield";
inline constexpr char TAG_OBJECT_FOOD[] = "ObjectFood";
inline constexpr char TAG_OBJECT_BOOM[] = "ObjectBoom";
inline constexpr char TAG_OBJECT_TREASURE[] = "ObjectTreasure";
inline constexpr char TAG_OBJECT_WEAPON[] = "Weapon";
// For the types "weapon" and "weapon-14"; another type with "weapon" in it gets
// `TAG_OBJECT_WEAPON`.
inline constexpr char TAG_OBJECT_WEAPON_DEFAULT[] = "Weapon-default";
inline constexpr char TAG_OBJECT_KEY[] = "ObjectKey";
inline constexpr char TAG_KEY_COUNT[] = "KeyCount";

// A new numbered type also needs a row in `kTagOfType`. Without one, "enemy-6" would still count
// as an enemy but have no tag.
inline constexpr char SLOT_TYPE_ENEMY_1[] = "enemy-1";
inline constexpr char SLOT_TYPE_ENEMY_2[] = "enemy-2";
inline constexpr char SLOT_TYPE_ENEMY_3[] = "enemy-3";
inline constexpr char SLOT_TYPE_ENEMY_4[] = "enemy-4";
inline constexpr char SLOT_TYPE_ENEMY_5[] = "enemy-5";
// `Kind` reports these as enemies, while `IsEnemy` does not.
inline constexpr char SLOT_TYPE_ARCHER_1[] = "archer-1";
inline constexpr char SLOT_TYPE_ARCHER_2[] = "archer-2";
inline constexpr char SLOT_TYPE_ARCHER_3[] = "archer-3";
inline constexpr char SLOT_TYPE_ARCHER_4[] = "archer-4";
inline constexpr char SLOT_TYPE_ARCHER_5[] = "archer-5";
inline constexpr char SLOT_TYPE_BOSS_1[] = "boss-1";
inline constexpr char SLOT_TYPE_BOSS_2[] = "boss-2";
inline constexpr char SLOT_TYPE_BOSS_3[] = "boss-3";
inline constexpr char SLOT_TYPE_BOSS_4[] = "boss-4";
// The three ally types share the single tag "Ally".
inline constexpr char SLOT_TYPE_ALLY[] = "ally";
inline constexpr char SLOT_TYPE_ALLY_1[] = "ally-1";
inline constexpr char SLOT_TYPE_ALLY_2[] = "ally-2";
// Used in two ways: as a whole type it means the default weapon, and as a part it recognises the
// other weapons, such as "weapon-3".
inline constexpr char SLOT_TYPE_WEAPON_DEFAULT[] = "weapon";
inline constexpr char SLOT_TYPE_TREASURE[] = "object-treasure";
inline constexpr char SLOT_TYPE_FLAX[] = "object-flax";
inline constexpr char SLOT_TYPE_PILLAR[] = "object-pillar";
inline constexpr char SLOT_TYPE_SHIELD[] = "object-shield";
inline constexpr char SLOT_TYPE_FOOD[] = "object-food";
inline constexpr char SLOT_TYPE_BOOM[] = "object-boom";
// Looked for as a part of the type, so a longer one such as "object-key-2" is a key as well.
inline constexpr char SLOT_TYPE_KEY[] = "object-key";

// What a level has when its file names no type of its own.
inline constexpr char LEVEL_TYPE_NORMAL[] = "normal";
inline constexpr char LEVEL_TYPE_HARD[] = "hard";
// Contains "hard", so level types must be compared whole, as `IsLevelChallenge` does.
inline constexpr char LEVEL_TYPE_SUPERHARD[] = "superhard";
inline constexpr char LEVEL_TYPE_BONUS[] = "bonus";
inline constexpr char LEVEL_TYPE_BOSS[] = "boss";
inline constexpr char LEVEL_TYPE_BEAN[] = "bean";
inline constexpr char LEVEL_TYPE_CUTSCENE[] = "cutscene";
inline constexpr char GOAL_KILL_ENEMIES[] = "Kill enemies";
inline constexpr char GOAL_SAVE_ALLY[] = "Save ally";
inline constexpr char GOAL_FIND_TREASURE[] = "Find treasure";
inline constexpr char CHALLENGE_TITLE_SUPER_HARD[] = "Premium Level";
inline constexpr char CHALLENGE_TITLE_VEVEV_1[] = "Red Light, Green Light";
inline constexpr char CHALLENGE_TITLE_VEVEV_2[] = "Sugar Honeycombs";

} // namespace vex::GameConstant
