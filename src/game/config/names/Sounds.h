/*
 * Gives code one constant for each sound or piece of music that it asks for by name. The strings
 * follow no single pattern in prefix, separator or numbering, so use the constant instead of
 * composing a name. The header includes nothing and shares its namespace with the save keys and
 * the tower words.
 */
#pragma once

/// The names of sounds and music.
namespace vex::GameConstant {

inline constexpr char AUDIO_BG_INGAME[] = "bg-ingame";
inline constexpr char AUDIO_BG_INGAME_PREPARE[] = "bg-ingame-prepare";
// `MainScene` plays this one through the literal "bg-home", so a change of the string has to be
// made there too.
inline constexpr char AUDIO_BG_HOME[] = "bg-home";
inline constexpr char AUDIO_CLICK[] = "click";
inline constexpr char AUDIO_WIN[] = "win";
inline constexpr char AUDIO_LOSE[] = "lose";
inline constexpr char AUDIO_UI_BONUS[] = "ui-bonus";
inline constexpr char AUDIO_SPIN[] = "ui-spin";
inline constexpr char AUDIO_MERGE_TROOP[] = "ui-merge-troop";
inline constexpr char AUDIO_CONFFETTI[] = "conffetti";
inline constexpr char AUDIO_SKILL_INTRO[] = "skill-intro";
inline constexpr char AUDIO_MUSIC_1[] = "vevev-music-1";
// The numbers of constant and string part ways after the second: `AUDIO_DEAD_3` is "vevev-hit-4"
// and `AUDIO_DEAD_4` is "vevev-hit-5", because "vevev-hit-3" belongs to `AUDIO_BE_HIT`.
inline constexpr char AUDIO_DEAD_1[] = "vevev-hit-1";
inline constexpr char AUDIO_DEAD_2[] = "vevev-hit-2";
inline constexpr char AUDIO_DEAD_3[] = "vevev-hit-4";
inline constexpr char AUDIO_DEAD_4[] = "vevev-hit-5";
inline constexpr char AUDIO_BE_HIT[] = "vevev-hit-3";
// Joined by underscores, as are the last three names of the list; hyphens would make another name.
inline constexpr char AUDIO_SLASH_DOWN[] = "weapon_slash_down";
inline constexpr char AUDIO_HEAL[] = "item-heal";
inline constexpr char AUDIO_COLLECT_COIN[] = "collect-coin";
inline constexpr char AUDIO_BOOST[] = "boost";
inline constexpr char AUDIO_YES[] = "sound-yes";
inline constexpr char AUDIO_HIT_BOOM[] = "object-boom-off";
inline constexpr char AUDIO_HIT_FLAX[] = "object-flax-off";
inline constexpr char AUDIO_HIT_PILLAR[] = "object-pillar-off";
inline constexpr char AUDIO_ARENA_BOSS_DEATH[] = "arena-boss-death";
inline constexpr char AUDIO_ARENA_BOSS_LAUGH[] = "arena-boss-laugh";
inline constexpr char AUDIO_CUT_SCENE_MUSIC[] = "cut-scene-music";
inline constexpr char AUDIO_CUT_SCENE_BATTLE[] = "cut-scene-battle";
// Not the same name as "arena-boss-laugh" above; the two can be replaced separately.
inline constexpr char AUDIO_CUT_SCENE_BOSS_LAUGH[] = "boss-laugh";
inline constexpr char AUDIO_CUT_SCENE_FALL[] = "fall";
inline constexpr char AUDIO_CUT_SCENE_FALL_GETUP[] = "fall-getup";
inline constexpr char AUDIO_CUT_SCENE_FALL_LANDING[] = "fall-landing";
inline constexpr char AUDIO_CUT_SCENE_FALL_SLIDE[] = "fall-slide";
inline constexpr char AUDIO_CUT_SCENE_SLASH[] = "slash";
inline constexpr char AUDIO_CUT_SCENE_METEOUR_CAST[] = "meteour-cast";
inline constexpr char AUDIO_CUT_SCENE_METEOUR_IMPACT[] = "meteour-impact";
inline constexpr char AUDIO_TAP_BATTLE_HIT[] = "tap-battle-hit";
inline constexpr char AUDIO_CUT_SCENE_JUMP[] = "jump-in-cut-scene";
inline constexpr char AUDIO_CUT_SCENE_BOSS_GIRL_HIT[] = "boss-girl-hit";
inline constexpr char AUDIO_CUT_SCENE_BOSS_APPEAR[] = "boss-appear";
// The numbers run from 1 to 10 without a 3, so a number picked at random from that range could
// land on a name that has no constant here.
inline constexpr char AUDIO_HIT_ATTACK_1[] = "attack-1";
inline constexpr char AUDIO_HIT_ATTACK_2[] = "attack-2";
inline constexpr char AUDIO_HIT_ATTACK_4[] = "attack-4";
inline constexpr char AUDIO_HIT_ATTACK_5[] = "attack-5";
inline constexpr char AUDIO_HIT_ATTACK_6[] = "attack-6";
inline constexpr char AUDIO_HIT_ATTACK_7[] = "attack-7";
inline constexpr char AUDIO_HIT_ATTACK_8[] = "attack-8";
inline constexpr char AUDIO_HIT_ATTACK_9[] = "attack-9";
inline constexpr char AUDIO_HIT_ATTACK_10[] = "attack-10";
inline constexpr char AUDIO_PICK_UP_UNIT[] = "take_out";
inline constexpr char AUDIO_DROP_DOWN_UNIT[] = "drop_down";
inline constexpr char AUDIO_UNIT_BATTLE_SHOUT[] = "battle_shout";

} // namespace vex::GameConstant
