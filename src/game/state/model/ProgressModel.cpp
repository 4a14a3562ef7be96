/*
 * Keeps the player's progress: levels, features, unit books, bosses, milestones and generated
 * armies. Most records are maps from a name or a level written as text to a number. In the reward
 * maps a missing entry means not yet earned, 0 open and 1 claimed, so an entry must be opened
 * before it can be claimed. Changes stay in memory, except that storing an army saves the game and
 * `SetFeatureUnlockId` writes its own key.
 */
#include "game/state/model/ProgressModel.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/storage/Store.h"
#include "game/config/UnitClasses.h"
#include "game/state/MainModel.h"

namespace vex {

void ProgressModel::UnlockNewLevel() {
    level = SaturatingAdd(level, 1);
}

void ProgressModel::OnRecordPlayerLose(int lostLevel) {
    // The first loss of a level adds its entry through the brackets.
    int& losses = trackLevelLose[std::to_string(lostLevel)];
    losses = SaturatingAdd(losses, 1);
}

bool ProgressModel::IsLevelUnLockFeature() {
    const auto unlockLevels = MainModel::remoteConfigValue.LevelsUnlockFeature();
    // The range check turns away -1 and a place past the last feature. The comparison is strict as
    // `level` is the next battle: a feature at 5 is due from 6, once 5 is won.
    return featureUnlockId >= 0 && featureUnlockId < Count(unlockLevels) &&
           unlockLevels[featureUnlockId] < level;
}

void ProgressModel::UnlockNewFeature() {
    // Coming back from -1 restores the stored place without advancing, so the feature that was
    // waiting isn't skipped.
    featureUnlockId = featureUnlockId == -1
                          ? Store::GetInt(GameConstant::PLAYER_PREF_FEATURE_UNLOCK)
                          : SaturatingAdd(featureUnlockId, 1);
}

void ProgressModel::SetFeatureUnlockId(int id) {
    // The old place must be stored before it is overwritten. From 3, passing -1 stores 3 and the
    // next `UnlockNewFeature` returns to 3. Passing -1 twice in a row would store -1 and lose the
    // place.
    Store::SetInt(GameConstant::PLAYER_PREF_FEATURE_UNLOCK, featureUnlockId);
    featureUnlockId = id;
}

bool ProgressModel::IsNewUnitLevel(UnitClass unitClass, int unitLevel) {
    const std::string name = ToString(unitClass);
    return !unitsUnlocked.Contains(name) || unitsUnlocked.Get(name) < unitLevel;
}

// Overwrites the level even with a lower one, so ask `IsNewUnitLevel` first.
void ProgressModel::UnlockNewUnitLevel(const UnitGroupInfo* troop) {
    unitsUnlocked[ToString(troop->unitClass)] = troop->level;
}

void ProgressModel::UnlockNewUnitLevelInBook(const UnitGroupInfo* troop) {
    unitsUnlockedRewardClaim.AddIfAbsent(ToString(troop->unitClass), 0);
}

void ProgressModel::ClaimNewUnlockUnitReward(const UnitGroupInfo* troop) {
    const std::string name = ToString(troop->unitClass);
    // The check keeps the brackets from adding a claimed entry for a class that was never
    // unlocked.
    if (unitsUnlockedRewardClaim.Contains(name))
        unitsUnlockedRewardClaim[name] = 1;
    else
        Log::Error("----> This Unit Havin Unlocked yet [might cause by cheat level]");
}

UnitClass ProgressModel::GetRandomUnitUnlocked(Rarity rarity) {
    std::vector<UnitClass> owned;
    for (const auto& [name, highestLevel] : unitsUnlocked) {
        const std::optional<UnitClass> unitClass = ParseEnum<UnitClass>(name);
        if (!unitClass)
            Log::Warning("The unit book names no class with \"{}\"", name);
        else if (UnitRarityPools::FindRarityOf(*unitClass) == rarity)
            owned.push_back(*unitClass);
    }
    // `Null` stands in for an empty choice, as there is nothing to pick from.
    return owned.empty() ? UnitClass::Null : Random::Pick(owned);
}

void ProgressModel::UpdateBossesHP(std::string_view boss, int baseHP, int currentHP) {
    // `AddIfAbsent` tells whether it added the entry. For a new boss, 500 and 420 record 500; the
    // same call again records 420.
    if (!bossesHP.AddIfAbsent(boss, baseHP))
        bossesHP[boss] = currentHP;
}

void ProgressModel::UpdateBossesStage(std::string_view boss, int currentStage) {
    if (!bossesStage.AddIfAbsent(boss, 1))
        bossesStage[boss] = currentStage;
}

void ProgressModel::UpdateRewardUnitIngame(std::string_view unitName, int unitLevel) {
    unitRewardIngame.emplace_back(unitName, unitLevel);
}

// Appends without looking for an army of the same level, so search the list before generating one.
void ProgressModel::UpdateAutoGenTroopLevel(int armyLevel, const CountList& troops) {
    autoGenList.emplace_back(armyLevel, troops);
    MainModel::SaveGame();
}

void ProgressModel::InitLevelProgressCheckList(int milestone) {
    checkLevelProgressRewardClaim.AddIfAbsent(std::to_string(milestone), 0);
}

// A milestone without an entry is passed over silently.
void ProgressModel::ConfirmClaimReward(int milestone) {
    const std::string name = std::to_string(milestone);
    if (checkLevelProgressRewardClaim.Contains(name))
        checkLevelProgressRewardClaim[name] = 1;
}

bool ProgressModel::CheckCurrentLevelProgressClaim(int milestone) {
    return checkLevelProgressRewardClaim.Get(std::to_string(milestone)) == 1;
}

} // namespace vex
