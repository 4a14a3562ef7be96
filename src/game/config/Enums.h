/*
 * Declares the enums that configs, saves, menus and battles share. Both faces of a value are in
 * use: `ToString` turns its name into template names and unlock keys, while some code uses its
 * number as an array index. Adding a value at the end of a list keeps the numbers of the others.
 */
#pragma once

#include "engine/core/Enum.h"

// The game's vocabulary. Saves and analytics spell these values by name, so renaming one changes
// a stored format.
namespace vex {

// Troops and heroes.
VEX_ENUM(UnitClass, Null, SwordMan, Archer, IronGuard, Orc, Ninja, Boomer, Pikeman, Shotgun,
         Gandalf, Viking, Angel, Cyclops, Witch, Thor, Scaleable, Paladin, IronTitan, ThunderBeast);
VEX_ENUM(HeroClass, None = -1, Evan, Blaze, Leo, Kris, Kasim, Luna, Everlin, Plague);
// The order is an index. `RarityRatios::DrawRarity` casts a drawn index to this type, and
// `GetGemToLevelUp` and `RecruitCampChestLevelConfig::Of` pick from arrays by it, so a reordering
// must be made in all of them.
VEX_ENUM(Rarity, Common, Rare, Epic, Legendary);
VEX_ENUM(UnitType, Null, Sword, Bow, Shield, Dark, Light, Boss);
VEX_ENUM(SkinType, Default, Jinglet);

// The classes of each rarity and of each role, from which enemy armies are drawn.
VEX_ENUM(UnitClassCommon, SwordMan, Archer, IronGuard, Boomer, Pikeman);
// The names are those of `UnitClass` but the numbers are not: `Orc` is 2 here and 4 there. Convert
// by name, not by cast.
VEX_ENUM(UnitClassRare, Gandalf, Ninja, Orc, Shotgun);
VEX_ENUM(UnitClassEpic, Angel, Cyclops, Viking, Witch);
VEX_ENUM(UnitClassLegendary, IronTitan, ThunderBeast);
// Roles cut across rarities: `Viking` is both epic and a tank. `Thor` and `Paladin` stand in no
// rarity or role list.
VEX_ENUM(UnitClassTank, IronGuard, Orc, Cyclops, Viking, IronTitan);
VEX_ENUM(UnitClassDps, SwordMan, Pikeman, Boomer, Ninja, ThunderBeast);
VEX_ENUM(UnitClassAd, Archer, Gandalf, Shotgun, Witch);
VEX_ENUM(UnitClassSupport, Angel);

// Battles.
VEX_ENUM(Team, Player, Bot);
// The values are signs with no 0 between them, so a zero-initialised one is neither direction.
VEX_ENUM(FaceDirection, Left = -1, Right = 1);
VEX_ENUM(UnitState, Idle, Moving, Attack, Dead, Stun);
VEX_ENUM(BattleResult, None, Win, Lose);
VEX_ENUM(GameMode, Normal, Boss);
VEX_ENUM(DevMode, MainGame, Simulator);
// The order matches the numbers 0, 1 and 2 of `LevelProgressConfigs::levelDifficulty`.
VEX_ENUM(DifficultyType, Easy, Hard, VeryHard);

// Money and rewards.
VEX_ENUM(CurrencyUnit, Gold, Diamond, IAP);
VEX_ENUM(CostCenterSourceType, free, rewarded_ad, iap, exchange_diamond, exchange_gold);
VEX_ENUM(CostCenterSinkType, buy_pack, buy_shop_item, win_popup, levelup_hero);
VEX_ENUM(UnitPackState, EnoughMoney, LackMoney, WatchAds, Lock);
VEX_ENUM(RewardType, Gold, Diamond, Troop, RandomTroop);
// `LevelProgressConfigs` holds names of this enum and the next as plain text, so a renamed value
// must be renamed in the config data too.
VEX_ENUM(RewardProgressType, Gold, Diamond, Chest);
VEX_ENUM(RewardProgressChestType, Normal, Rare, Epic, Legendary);
VEX_ENUM(DailyRewardState, Pass, Current, Next, Void);
VEX_ENUM(SpecialChestType, Novice, Adept);
VEX_ENUM(ChestType, Gold, Diamond, Skin, DiamondBestPrize);
VEX_ENUM(ItemSkinState, Bought, Used, BuyGold, BuyDiamond, WatchAds, Spin, DailyReward, Rescue,
         Treasure);

// Screens.
VEX_ENUM(FeatureType, Camp, Spin, Barrack, Extra3Slots, Extra6Slots, Shop, LevelInfo, DailyReward,
         Mission, Book, Tower, BossFight, Hero, IdleReward);
// Some names also occur in `FeatureType` with other numbers: `Barrack` is 3 here and 2 there.
VEX_ENUM(PopupType, Setting, LevelInfo, RecruitCamp, Barrack, Shop, Pause, Win, Lose, Cheat,
         UnlockFeature, UnlockUnit, VIPReward, MysteryChest, Congratulation, Spin, DailyReward,
         Mission, ActivePremiumPass, Treasure, NewbieGift, FlashTroop, TroopsBook, OutOfAttemp,
         RateUsVexmarch, ChestLevelProgressReward, IdleReward, StarterPack, CoinSupply, GemSupply,
         ChooseWeapon, LevelBonus, LevelChallenge, TryAgain, LevelCutScene, RateUs, SkinJinglet,
         ChooseHero, UnlockHero, ChestUnlockUnit);

// The tower.
VEX_ENUM(LevelType, Normal, Hard, Superhard, Bonus, Boss, Bean);
VEX_ENUM(ChallengeState, Fail, Pass, Lock, Skipped);
VEX_ENUM(ChallengeResult, Lose, Win);
VEX_ENUM(WinType, KillEnemies, SaveAlly, FindTreasure);
VEX_ENUM(ModeType, Normal, Arena, ModeLink);
VEX_ENUM(SlotType, Empty, PlayerOn, Minion, Boss, Obstacle, Supplementary);
VEX_ENUM(MoveType, Blink, Lerp, DontMove);
VEX_ENUM(EnemyType, Circle, Square, Triangle, X);
VEX_ENUM(TargetType, Enemy, MapObject, Ally);

} // namespace vex
