#pragma once

#include "engine/core/RunValue.h"
#include "game/config/Counts.h"
#include "game/config/NumberList.h"
#include "game/config/UnitGroupInfo.h"

namespace vex {

/// Generated enemy armies: for each level, its troops as class name and troop level.
using ArmiesByLevel = std::vector<std::pair<int, CountList>>;

/// The part of `MainModel` that records how far the player has come. It is saved, unless it says
/// otherwise.
struct ProgressModel {
    /// The battle level and the boss fight that come next, from 0.
    static inline int& level = RunValue(0);
    static inline int& bossLevel = RunValue(0);

    /// The place of the next feature in the remote unlock lists; -1 while the barrack is being
    /// announced out of turn.
    static inline int& featureUnlockId = RunValue(0);
    static inline bool& isUnlockBarrack = RunValue(false);

    /// The books, by class name: the highest level owned, and 1 once its reward is claimed.
    static inline Counts& unitsUnlocked = RunValue();
    static inline Counts& unitsUnlockedRewardClaim = RunValue();
    static inline Counts& heroUnlocked = RunValue();
    static inline Counts& heroUnlockedRewardClaim = RunValue();

    /// By level: how often it was lost, and 1 once its milestone is claimed.
    static inline Counts& trackLevelLose = RunValue();
    static inline Counts& checkLevelProgressRewardClaim = RunValue();
    /// By boss name: what carries over from one attempt to the next.
    static inline Counts& bossesHP = RunValue();
    static inline Counts& bossesStage = RunValue();
    /// Troops won in battle, as class name and level, until the home screen pays them.
    static inline CountList& unitRewardIngame = RunValue();

    /// The armies generated so far, so that a replay meets the same one.
    static inline ArmiesByLevel& autoGenList = RunValue();
    static inline ArmiesByLevel& autoGenListNew = RunValue();
    /// The power that armies are generated from, and the levels at which it was updated.
    static inline float& oldPlayerPower = RunValue(0);
    static inline NumberList& levelSavePower = RunValue();

    /// Not saved: the camp's power at the last tenth level won, and the next battle's boosts.
    static inline float& newPlayerPowerTemp = RunValue(0);
    static inline bool& isRetry = RunValue(false);
    static inline bool& isSuperRetry = RunValue(false);
    static inline bool& isSuperGodRetry = RunValue(false);

    static void UnlockNewLevel();
    static void OnRecordPlayerLose(int lostLevel);
    static void SetRetry(bool isActive) { isRetry = isActive; }
    static void SetSuperRetry(bool isActive) { isSuperRetry = isActive; }
    static void SetSuperGodRetry(bool isActive) { isSuperGodRetry = isActive; }

    /// Whether the player has passed the level of the next feature.
    static bool IsLevelUnLockFeature();
    /// Moves on to the next feature or, after the barrack's turn, back to where it was.
    static void UnlockNewFeature();
    /// Keeps the current place in the store for `UnlockNewFeature`, which must run before any save.
    static void SetFeatureUnlockId(int id);
    static void UnlockFeatureBarrack() { isUnlockBarrack = true; }

    static bool IsNewUnitLevel(UnitClass unitClass, int unitLevel);
    static void UnlockNewUnitLevel(const UnitGroupInfo* troop);
    /// Puts the class's book reward up for claiming, unless it was before.
    static void UnlockNewUnitLevelInBook(const UnitGroupInfo* troop);
    static void ClaimNewUnlockUnitReward(const UnitGroupInfo* troop);
    /// One of the book's classes of that rarity; `Null` when it has none.
    static UnitClass GetRandomUnitUnlocked(Rarity rarity);

    static bool CheckBossesExist(std::string_view boss) { return bossesHP.Contains(boss); }
    /// A boss met for the first time takes `baseHP`, and stage 1, whatever else is passed.
    static void UpdateBossesHP(std::string_view boss, int baseHP, int currentHP);
    static void UpdateBossesStage(std::string_view boss, int currentStage);

    static void UpdateRewardUnitIngame(std::string_view unitName, int unitLevel);
    static void ClearAllRewardUnitIngame() { unitRewardIngame.clear(); }
    /// Also saves the game.
    static void UpdateAutoGenTroopLevel(int armyLevel, const CountList& troops);

    /// Gives the milestone an open entry unless it has one. Only one with an entry can be claimed.
    static void InitLevelProgressCheckList(int milestone);
    static void ConfirmClaimReward(int milestone);
    static bool CheckCurrentLevelProgressClaim(int milestone);
};

} // namespace vex
