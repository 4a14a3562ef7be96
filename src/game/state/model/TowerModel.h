#pragma once

#include "engine/core/RunValue.h"
#include "game/config/NumberList.h"
#include "game/config/tower/CastleLevel.h"

#include <cstdint>

namespace vex {

/// The part of `MainModel` that belongs to the tower. Only `levelTH` is saved.
struct TowerModel {
    static inline CastleLevel& levelConfig = RunValue();
    /// The highest level unlocked, and the one being played. Both stay inside the table.
    static inline int& levelTH = RunValue(0);
    static inline int& levelPlaying = RunValue(0);
    /// Which of the five skies is up.
    static inline int& backgroundIndex = RunValue(0);
    static inline NumberList& levelsChallengePassed = RunValue();
    static inline NumberList& levelsChallengePaid = RunValue();

    /// Whether the opening story, and the boss girl's, have been seen in this run.
    static inline bool& showCutScene = RunValue(false);
    static inline bool& showCutSceneBossGirl = RunValue(false);
    /// Whether the fight with the boss girl is due when the scene starts.
    static inline bool& isPlayLevelBossGirl = RunValue(false);
    /// The board of the story that was built last.
    static inline CastleModeConfig& levelCutSceneConfig = RunValue();
    static inline int& levelShowKickBossGirl = RunValue(0);
    static inline int& processBossGirl = RunValue(0);
    /// The skin that she wears in her story, and the one that the player has won.
    static inline int& skinBossGirl = RunValue(0);
    static inline int& currentSkinBossGirl = RunValue(-1);

    /// Remote: how many tower levels a new player plays before the first battle.
    static inline std::int64_t& levelToPlayTHBeforeBackToMainMenu = RunValue(0);
    /// The levels from which the win bonus, and the sword, ask for a rewarded ad.
    static inline int& levelShowReward = RunValue(2);
    static inline int& levelShowWatchAdSword = RunValue(2);
    /// Milliseconds before the win and the lose screen show their buttons.
    static inline double& timeWaitShowNextButton = RunValue(2000);
    static inline double& timeWaitShowReplayButton = RunValue(2000);

    // Developer flags.
    static inline bool& useCutScene = RunValue(false);
    static inline bool& useCutSceneBossGirl = RunValue(false);
    static inline bool& useBossTap = RunValue(false);
    static inline bool& isSkipLoseScreen = RunValue(false);
    static inline bool& useTutSwordRewarded = RunValue(true);
    /// The power at which the hero grows; 0 for never.
    static inline int& pointToScaleHero = RunValue(0);
    static inline int& levelShowChooseYourWeapon = RunValue(7979);

    /// The record of the level being played.
    static const CastleModeConfig& LevelBeingPlayed() {
        return levelConfig.levels.at(levelPlaying);
    }
    /// A level past the last starts the tower over.
    static void SetLevelPlaying(int level);
    /// Both stop at the last level. A bonus level also changes the sky.
    static void UnlockNewLevelTH();
    static void PassLevelBonus();

    static const std::string& GetLevelType(int level);
    /// The first bonus level from `levelTH` on, and the last below it; -1 when there is none.
    static int GetLevelBonusNext();
    static int GetLevelBonusPassed();

    static void PassLevelChallenge(int level);
    static bool IsChallengePassed(int level) { return HoldsNumber(levelsChallengePassed, level); }
    static bool IsChallengePaid(int level) { return HoldsNumber(levelsChallengePaid, level); }

    // About the highest level unlocked.
    static bool IsTutorial() { return levelTH < 2; }
    static bool IsLevelChallenge() { return levelConfig.IsLevelChallenge(levelTH); }
    static bool IsCutScene() { return levelTH == 0 && useCutScene && !showCutScene; }

    // About the level being played.
    static bool IsLevelBonus();
    static bool IsLevelBoss();
    static bool IsLevelSuperHard();
    static bool IsLevelBean();
    static bool IsLevelShowCutScene();
    static bool IsCutSceneBossGirl();
    static bool IsLevelRescueAllyWithTime() { return TimeRescueAllyInLevel() != 0; }
    static float TimeRescueAllyInLevel() { return LevelBeingPlayed().rescueAlly.time; }
    static int GetSkinBossGirlInCutScene();
    static bool IsShowUpgradePointMain() { return levelPlaying >= levelShowWatchAdSword; }

    static void UpdateShowCutScene(bool show) { showCutScene = show; }
    static void UpdateShowCutSceneBossGirl(bool show) { showCutSceneBossGirl = show; }
    static void UpdatePlayLevelBossGirl(bool show) { isPlayLevelBossGirl = show; }
    static void UpdateLevelCutSceneConfig(const CastleModeConfig& level) {
        levelCutSceneConfig = level;
    }
    static void UpdateLevelShowKickBossGirl(int level) { levelShowKickBossGirl = level; }
    static void UpdateProcessBossGirl(int process) { processBossGirl = process; }
    static void UpdateCurrentSkinBossGirl(int skin) { skinBossGirl = skin; }
};

} // namespace vex
