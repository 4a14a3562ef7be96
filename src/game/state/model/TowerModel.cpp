/*
 * Tracks the player's way through the tower's level table and answers questions about its levels.
 * `levelTH` is how far the player has come and `levelPlaying` the level on screen, which may be an
 * earlier one; the type checks here go by the latter. Both must stay inside the table, since
 * records are fetched with a checked `at`.
 */
#include "game/state/model/TowerModel.h"

#include "engine/core/Flags.h"
#include "game/config/GameConstant.h"

namespace vex {

using namespace GameConstant;

VEX_FLAG("useCutScene", TowerModel::useCutScene);
VEX_FLAG("useCutSceneBossGirl", TowerModel::useCutSceneBossGirl);
VEX_FLAG("useBossTap", TowerModel::useBossTap);
VEX_FLAG("isSkipLoseScreen", TowerModel::isSkipLoseScreen);
VEX_FLAG("useTutSwordRewarded", TowerModel::useTutSwordRewarded);
VEX_FLAG("pointToScaleHero", TowerModel::pointToScaleHero);
VEX_FLAG("levelShowChooseYourWeapon", TowerModel::levelShowChooseYourWeapon);

void TowerModel::SetLevelPlaying(int level) {
    // With 50 levels, 49 is kept while 50 and -1 become 0.
    levelPlaying = level >= 0 && level < levelConfig.Count() ? level : 0;
}

void TowerModel::UnlockNewLevelTH() {
    if (levelTH < levelConfig.Count() - 1)
        ++levelTH;
}

void TowerModel::PassLevelBonus() {
    UnlockNewLevelTH();
    // The sky moves on even when the last level keeps `levelTH` from rising. The remainder wraps
    // it, so with five skies 4 is followed by 0.
    backgroundIndex = (backgroundIndex + 1) % MAX_BACKGROUND_INGAME;
}

const std::string& TowerModel::GetLevelType(int level) {
    return levelConfig.levels.at(level).levelType;
}

// With bonus levels at 4 and 9 and `levelTH` at 9, this finds 9 and `GetLevelBonusPassed` finds 4:
// the current level counts as still to come.
int TowerModel::GetLevelBonusNext() {
    for (int level = levelTH; level < levelConfig.Count(); ++level)
        if (GetLevelType(level) == LEVEL_TYPE_BONUS)
            return level;
    return -1;
}

int TowerModel::GetLevelBonusPassed() {
    for (int level = levelTH - 1; level >= 0; --level)
        if (GetLevelType(level) == LEVEL_TYPE_BONUS)
            return level;
    return -1;
}

void TowerModel::PassLevelChallenge(int level) {
    // Keeps a replayed challenge from being listed twice.
    if (!IsChallengePassed(level))
        levelsChallengePassed.push_back(std::to_string(level));
}

bool TowerModel::IsLevelBonus() {
    return GetLevelType(levelPlaying) == LEVEL_TYPE_BONUS;
}

bool TowerModel::IsLevelBoss() {
    return GetLevelType(levelPlaying) == LEVEL_TYPE_BOSS;
}

bool TowerModel::IsLevelSuperHard() {
    return GetLevelType(levelPlaying) == LEVEL_TYPE_SUPERHARD;
}

bool TowerModel::IsLevelBean() {
    return GetLevelType(levelPlaying) == LEVEL_TYPE_BEAN;
}

bool TowerModel::IsLevelShowCutScene() {
    // The level's type alone isn't enough; the developer flag must be on too.
    return useCutSceneBossGirl && GetLevelType(levelPlaying) == LEVEL_TYPE_CUTSCENE;
}

bool TowerModel::IsCutSceneBossGirl() {
    return useCutSceneBossGirl && showCutSceneBossGirl && levelPlaying == levelShowKickBossGirl;
}

int TowerModel::GetSkinBossGirlInCutScene() {
    constexpr int usualSkin = 2;
    const int skin = LevelBeingPlayed().bossGirl.skin;
    // A skin of 0 in the level's record means that it names none, so the usual one is worn.
    return skin == 0 ? usualSkin : skin;
}

} // namespace vex
