#include "support/GameTest.h"

#include "engine/core/Time.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/state/Shared.h"

namespace vex {

namespace {

/// Gives the variables the values that they had when this was first called for them.
template <auto&... variables>
void Restore() {
    static const std::tuple initial(variables...);
    std::tie(variables...) = initial;
}

/// What lasts for one run of the game, and which therefore no load resets.
void ForgetTheRun() {
    using M = MainModel;
    Restore<M::remoteConfigValue, M::setInterPopupBack, M::nFailTimeShowSRetry,
            M::levelFocusOpenChest, M::levelsShowRating, M::levelToPlayTHBeforeBackToMainMenu>();
    Restore<M::newPlayerPowerTemp, M::isRetry, M::isSuperRetry, M::isSuperGodRetry,
            M::levelCountShowInter, TimeManager::timeStartApplication>();
    Restore<M::canvasBottomPadding, M::canvasHeightScale, M::randomTips, M::ishandGuideShow,
            M::forceUseCamp, M::forceMergeInBarrack>();
    Restore<M::backgroundIndex, M::levelsChallengePassed, M::levelsChallengePaid, M::showCutScene,
            M::showCutSceneBossGirl, M::isPlayLevelBossGirl, M::levelShowKickBossGirl,
            M::levelCutSceneConfig, M::processBossGirl, M::skinBossGirl, M::currentSkinBossGirl>();
    Restore<M::useCutScene, M::useCutSceneBossGirl, M::useBossTap, M::isSkipLoseScreen,
            M::useTutSwordRewarded, M::pointToScaleHero, M::levelShowChooseYourWeapon>();

    Restore<MainController::unitUnlockQueue, MainController::levelProgressConfigsQueue,
            MainController::listRewardConfigQueue, GameController::s_goldEarned,
            GameController::isPlayChallenge, GameController::challengeResult>();
    Restore<GamePlaySceneShared::gameMode, GamePlaySceneShared::battleResult,
            BattleFieldShared::isFreeze, TutorialShared::isOn,
            PopupCongratulationShared::isAdsBonus, PopupCongratulationShared::placement,
            PopupUnlockNewHeroShared::hasHeroUnlock, PopupUnlockNewHeroShared::heroConfig,
            PopupChestUnlockUnitShared::unitUnlockQueue, PopupMysteryChestShared::isShowFirstTime,
            PopupFlashTroopShared::isMergeFlashTroop, PopupSpinShared::currentPage,
            PopupSpinShared::lastTimeAlive, UnitPackShared::isAvailable,
            UnitPackShared::lastTimeAlive>();
}

/// Takes the values to restore before any test can change them.
const bool kRemembered = (ForgetTheRun(), true);

} // namespace

GameTest::GameTest() {
    Restart();
}

void GameTest::Restart() {
    ForgetTheRun();
    MainModel::LoadResources();
}

void GameTest::RestartAt(std::string_view moment) {
    const std::int64_t ticks =
        DateTime::Parse(moment).value().Ticks() - DateTime::FromDate(1970, 1, 1).Ticks();
    WallClock::Set(ticks / 10);
    Restart();
}

const UnitGroupInfo* GameTest::Troop(std::string_view name) {
    return MainModel::GetUnitGroupInfoFromSystem(name);
}

} // namespace vex
