#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunValue.h"
#include "game/hubs/PopupData.h"

namespace vex {

class ObjectKey;
class Unit;

/// The hub of the battle and the tower, through which screens and fighters hear of each other.
/// Unlike `MainController` it never saves.
class GameController {
public:
    // Popups and scenes.
    static inline Event<PopupType, const PopupData&> openPopupEvent;
    static inline Event<PopupType> closePopupEvent;
    static inline Event<> onLoadSceneHome;
    static inline Event<> onLoadSceneGame;
    static inline Event<> onLoadSceneGameTH;

    static void OpenPopup(PopupType popupType, PopupData data = {});
    static void ClosePopup(PopupType popupType) { closePopupEvent.Raise(popupType); }
    static void LoadSceneHome() { onLoadSceneHome.Raise(); }
    static void LoadSceneGame() { onLoadSceneGame.Raise(); }
    static void LoadSceneGameTH() { onLoadSceneGameTH.Raise(); }

    // The battle.
    static inline Event<> onStartBattle;
    static inline Event<> onEndBattle;
    static inline Event<> onFreezeBattle;
    static inline Event<> onUnFreezeBattle;
    static inline Event<Unit*> onEliminateUnit;
    static inline Event<ObjectKey*> onPickUpKey;
    /// The chance that a hit stays silent.
    static inline Event<float> onCalculatePlaySoundProb;
    /// Asks the speed control to apply its time scale again.
    static inline Event<> onSetTimeScale;
    /// Each carries the name of the class whose team skill it is.
    static inline Event<const std::string&> onDoSkillTeamate;
    static inline Event<const std::string&> onExpireSkillTeamate;
    static inline Event<const std::string&> onCooldownSkillComplete;
    static inline Event<> useSkillHero;
    static inline Event<> heroDead;
    /// Each carries the boss's health left.
    static inline Event<int> onBossHpUpdate;
    static inline Event<int> onBossHpUpdateSimulator;
    static inline Event<> onDropChestFromBoss;

    static void StartBattle() { onStartBattle.Raise(); }
    static void EndBattle() { onEndBattle.Raise(); }
    /// Both raise first, and then set the battle field's `isFreeze`.
    static void FreezeBattle();
    static void UnFreezeBattle();
    static void EliminateUnit(Unit* unit) { onEliminateUnit.Raise(unit); }
    /// Counts the key before anyone hears of it.
    static void PickUpKey(ObjectKey* key);
    static void CalculatePlaySoundProb(float prob) { onCalculatePlaySoundProb.Raise(prob); }
    static void SetTimeScale() { onSetTimeScale.Raise(); }
    /// The first skill ever fired is still the first while it is heard.
    static void DoSkillTeamate(const std::string& unitClass);
    static void ExpireSkillTeamate(const std::string& unitClass) {
        onExpireSkillTeamate.Raise(unitClass);
    }
    static void CooldownSkillComplete(const std::string& unitClass) {
        onCooldownSkillComplete.Raise(unitClass);
    }
    static void UseSkillHero() { useSkillHero.Raise(); }
    static void HeroDead() { heroDead.Raise(); }
    static void BossTakeDamage(int health) { onBossHpUpdate.Raise(health); }
    static void BossTakeDamageSimulator(int health) { onBossHpUpdateSimulator.Raise(health); }
    static void DropChestFromBoss() { onDropChestFromBoss.Raise(); }

    // After a battle.
    /// The gold paid.
    static inline Event<int> onClaimBonusReward;
    static inline Event<> onBonusGold;
    /// The money display follows it as it does `MainController`'s, which is the one in use.
    static inline Event<> onUpdateMoneyInfo;
    /// Whether the next battle has that boost.
    static inline Event<bool> onSuperRetry;
    static inline Event<bool> onSuperGodRetry;

    static void ClaimBonusReward(int reward, CostCenterSourceType type);
    /// Raises the player's level, and opens the classes that it unlocks.
    static void NextLevel();
    static void Retry(bool isRetry);
    static void SuperRetry(bool isSuperRetry);
    static void SuperGodRetry(bool isSuperGodRetry);

    // The tower.
    /// The gold picked up in the level just won.
    static inline int& s_goldEarned = RunValue(0);
    static inline bool& isPlayChallenge = RunValue(false);
    static inline ChallengeResult& challengeResult = RunValue(ChallengeResult::Lose);

    static inline Event<> onWinGame;
    static inline Event<> onLoseGame;
    static inline Event<> onWinCastle;
    static inline Event<> onUnlockNewLevel;
    static inline Event<> onReplayLevel;
    static inline Event<> onSkipLevel;
    /// The hero is picked up, and dropped.
    static inline Event<> onShowStroke;
    static inline Event<> onHideStroke;
    /// Whether to go on to the next step, and whether in a new castle.
    static inline Event<bool, bool> onEnableTutorial;
    static inline Event<> onDisableTutorial;
    static inline Event<int> onUpgradePoint;
    static inline Event<> onShowUpgradePointChar;
    /// The rescue timer: whether it shows, its seconds, and its running out.
    static inline Event<bool> onShowSliderTimer;
    static inline Event<float> onInitSliderTimer;
    static inline Event<> onMoveCameraToAlly;
    static inline Event<> onClaimKeySpecial;
    /// The multiplier under the win screen's moving arrow.
    static inline Event<int> onUpdateBonusGoldWatchAds;
    static inline Event<> onFallCutScene;
    static inline Event<> onShakeCutScene;
    static inline Event<> onPlayLevelCutSceneGirl;
    /// The tower's scene answers these, though nothing in the game raises them yet.
    static inline Event<int> onEarnGold;
    static inline Event<> onShowRequireToPlay;
    static inline Event<> onPlayLevelBonus;
    static inline Event<> onPlayLevelSuperHard;
    static inline Event<> onPlayLevelBean;
    /// The power to add, and the sword.
    static inline Event<int, int> onUpgradeChooseYourWeapon;
    /// The skin that the win screen's hero puts on.
    static inline Event<const std::string&> onUseFreeSkin;

    static void WinGameTH();
    static void LoseGameTH();
    static void WinCastle() { onWinCastle.Raise(); }
    /// Raises first, and then unlocks.
    static void UnlockNewLevelTH();
    /// Leaves the tower level being played behind, won or skipped: only the unlocked level
    /// unlocks the next, and a bonus level moves the sky on even when it is played again.
    static void PassLevelTH();
    static void ReplayLevel() { onReplayLevel.Raise(); }
    /// Passes the level and plays the unlocked one.
    static void SkipLevel();
    static void PlayLevelNormal() { isPlayChallenge = false; }
    static void PassLevelChallenge(int level);
    static void FailLevelChallenge() { challengeResult = ChallengeResult::Lose; }
    static void ShowStroke() { onShowStroke.Raise(); }
    static void HideStroke() { onHideStroke.Raise(); }
    static void EnableTutorial(bool next, bool newCastle) {
        onEnableTutorial.Raise(next, newCastle);
    }
    static void DisableTutorial() { onDisableTutorial.Raise(); }
    static void UpgradePoint(int ratio) { onUpgradePoint.Raise(ratio); }
    static void ShowUpgradePointChar() { onShowUpgradePointChar.Raise(); }
    static void BeginTimeDieAlly(bool begin) { onShowSliderTimer.Raise(begin); }
    static void InitUITimer(float time) { onInitSliderTimer.Raise(time); }
    static void MoveCameraDieAlly() { onMoveCameraToAlly.Raise(); }
    static void ShowKeyCount() { onClaimKeySpecial.Raise(); }
    static void UpdateBonusGoldWatchAds(int multiple) { onUpdateBonusGoldWatchAds.Raise(multiple); }
    static void FallCutScene() { onFallCutScene.Raise(); }
    static void ShakeCameraCutScene() { onShakeCutScene.Raise(); }
    static void PlayLevelCutSceneGirl() { onPlayLevelCutSceneGirl.Raise(); }
};

} // namespace vex
