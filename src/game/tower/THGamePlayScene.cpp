/*
 * Takes a level of the tower from its start to its last castle. Hub events, hooked up on creation,
 * drive it, while OnStarted picks a boss fight, a story or the ordinary board. On the ordinary
 * path the board is built, the hero makes his entrance, the castles are previewed and
 * EndStartSequence gives the input back. Each castle won then passes from redCastles to
 * blueCastles, and the level ends, or the boss girl is attacked, once redCastles is empty.
 */
#include "game/tower/THGamePlayScene.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/common/LoadingScreen.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tower/board/BoardCamera.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/hud/CaslteMilestone.h"
#include "game/tower/hud/KeyCount.h"
#include "game/tower/hud/SwordButton.h"
#include "game/tower/hud/TutorialHand.h"
#include "game/tower/hud/UpgradePoint.h"

namespace vex {

using namespace GameConstant;

VEX_COMPONENT(THGamePlayScene);

void THGamePlayScene::Describe(Fields& fields) {
    fields("blueCastles", blueCastles);
    fields("objectCastle", _objectCastle);
    fields("objectBean", _objectBean);
    fields("canvasCutScene", _canvasCutScene);
    fields("canvasCutSceneGirl", _canvasCutSceneGirl);
    fields("castleSpacePhone", _castleSpacePhone);
    fields("castleSpaceTablet", _castleSpaceTablet);
    fields("scrollTime", _scrollTime);
    fields("fadeDuration", _fadeDuration);
    fields("camera", _camera);
    fields("game", _game);
    fields("gameBoss", _gameBoss);
    fields("topMenu", _topMenu);
    fields("textLevelIndex", _textLevelIndex);
    fields("btnHome", _btnHome);
    fields("btnSkip", _btnSkip);
    fields("btnReplay", _btnReplay);
    fields("keyCount", _keyCount);
    fields("castleProcess", _castleProcess);
    fields("swordButton", _swordButton);
    fields("upgradePoint", _upgradePoint);
    fields("handTutorial", _handTutorial);
    fields("fading", _fading);
    fields("mask", _mask);
    fields("screenWin", _screenWin);
    fields("screenLose", _screenLose);
    fields.Handler("HomeOnClick", this, &THGamePlayScene::HomeOnClick);
    fields.Handler("ReplayOnClick", this, &THGamePlayScene::ReplayOnClick);
    fields.Handler("SkipLevelOnClick", this, &THGamePlayScene::SkipLevelOnClick);
    fields.Handler("WatchAdUpgradePointOnClick", this,
                   &THGamePlayScene::WatchAdUpgradePointOnClick);
    fields.Handler("TutorialSwordRewardedOnclick", this,
                   &THGamePlayScene::TutorialSwordRewardedOnclick);
}

void THGamePlayScene::OnCreated() {
    using Hub = GameController;
    Listen(Hub::onWinCastle, &THGamePlayScene::WinCastle);
    Listen(Hub::onWinGame, &THGamePlayScene::WinGame);
    Listen(Hub::onLoseGame, &THGamePlayScene::LoseGame);
    // Replay and skip load the same scene; which level it then plays is decided before the event
    // arrives here.
    Listen(Hub::onReplayLevel, &Hub::LoadSceneGameTH);
    Listen(Hub::onSkipLevel, &Hub::LoadSceneGameTH);
    Listen(Hub::onMoveCameraToAlly, &THGamePlayScene::OnMoveCustomCamera);
    Listen(Hub::onShowRequireToPlay, &THGamePlayScene::OnShowRequirePlayCondition);
    for (Event<>* kind :
         {&Hub::onPlayLevelBonus, &Hub::onPlayLevelSuperHard, &Hub::onPlayLevelBean})
        Listen(*kind, &THGamePlayScene::OnShowTopMenu);
    Listen(Hub::onShowStroke, [this] {
        // The list is empty once the last castle has been taken, and front() on it would be
        // undefined.
        if (!redCastles.empty())
            redCastles.front()->ShowStroke();
    });
    Listen(Hub::onHideStroke, [this] {
        if (!redCastles.empty())
            redCastles.front()->HideStroke();
    });
    // Adds up over the whole level and stops at the limit instead of wrapping; ShowWin hands the
    // total on.
    Listen(Hub::onEarnGold, [this](int gold) { _goldEarned = SaturatingAdd(_goldEarned, gold); });
    Listen(Hub::onClaimKeySpecial, [this] { _keyCount->Show(); });
    // A cutscene replaces the whole list, so the castles that count as the enemy's from here on
    // are its own.
    Listen(CutSceneController::onUpdateRedCastle,
           [this](const std::vector<Handle<Castle>>& castles) { redCastles = castles; });
    ListenForSwords();
    ListenForTheDuel();
}

void THGamePlayScene::OnStarted() {
    AudioManager::Instance().StopAll();
    AudioManager::Instance().Play(AUDIO_MUSIC_1);
    // Comes before the choice below, because Init looks the hero up under _game, which the boss
    // fight and the stories hide.
    Init();
    if (GameController::isPlayChallenge)
        _btnSkip->SetActive(false);

    // The first match wins, so a boss level plays its fight even if a story condition holds too.
    if (MainModel::IsLevelBoss()) {
        _game->SetActive(false);
        _gameBoss->SetActive(true);
    } else if (MainModel::IsCutScene()) {
        PlayStory(_canvasCutScene);
    } else if (MainModel::isPlayLevelBossGirl) {
        PlayStory(_canvasCutSceneGirl);
    } else {
        // Must precede OnDisplayUI, which prints the goal and starts the entrance, and both need
        // the finished board.
        OnBuildScene();
        OnDisplayUI();
    }
}

void THGamePlayScene::OnDestroyed() {
    MainModel::SaveGame();
}

// The flag is ignored, so the game is saved both on leaving the application and on coming back.
void THGamePlayScene::OnApplicationPause(bool) {
    MainModel::SaveGame();
}

void THGamePlayScene::Init() {
    // A new player's prologue in the tower ends with the first battle.
    if (MainModel::levelTH >= MainModel::levelToPlayTHBeforeBackToMainMenu && MainModel::level <= 1)
        World::LoadScene("InGame");
    s_player = _game->GetInChildren<BluePlayer>();
    // Stays set through the entrance and the preview; EndStartSequence clears it.
    s_lockInput = true;
    _castleSpace = MainModel::IsTablet() ? _castleSpaceTablet : _castleSpacePhone;
    _levelPlaying = MainModel::levelPlaying;
    _timeStarted = Time::Now();
}

void THGamePlayScene::OnDisplayUI() {
    _mask->TransiteIn();
    FadeSceneIn();
    _camera->ShowLand(MainModel::backgroundIndex);
    _textLevelIndex->text = fmt::format("Level {} - {}", _levelPlaying, _winType);
    if (MainModel::IsTutorial())
        for (Node* button : {_btnHome, _btnSkip, _btnReplay})
            button->SetActive(false);
    _btnSkip->At("icon-ads").SetActive(!MainModel::IsLevelChallenge());
    OfferSword();
}

// Picks one of three entrances. Each of them must end in PreviewCastles, directly or through
// LandHero, since that is what leads to EndStartSequence and frees the input.
void THGamePlayScene::FadeSceneIn() {
    if (MainModel::showCutScene && MainModel::useCutScene && MainModel::levelTH == 0) {
        StartRoutine(FallIn());
    } else if (MainModel::IsCutSceneBossGirl()) {
        StartRoutine(KickIn());
    } else {
        // Starts fully covered and clears over _fadeDuration; the preview waits for the end so
        // that its camera move is seen.
        _fading->SetAlpha(1);
        Tween::Fade(_fading, 0, _fadeDuration).SetEase(Ease::Linear).OnComplete([this] {
            PreviewCastles();
        });
    }
}

void THGamePlayScene::EndStartSequence() {
    // The comparison is strict: with a threshold of 3, level 4 is the first to open the popup.
    if (_levelPlaying > MainModel::levelShowChooseYourWeapon && !MainModel::IsLevelBonus()) {
        _hasPopup = true;
        GameController::OpenPopup(PopupType::ChooseWeapon);
    }
    // Starts at 1 because the front castle is the one to attack and stays bright; WinCastle
    // brightens the others as their turn comes.
    for (int index = 1; index < Count(redCastles); ++index)
        redCastles[index]->FadeTo(0.45f);
    if (MainModel::IsTutorial() && !redCastles.empty())
        _handTutorial->Begin(*blueCastles.front(), *redCastles.front());
    if (_winType == GOAL_SAVE_ALLY)
        GameController::BeginTimeDieAlly(MainModel::IsLevelRescueAllyWithTime());
    // _hasPopup may also have been set earlier, by the requirement popup. Either way the input
    // stays locked for another quarter of a second, then both flags are cleared together.
    After(_hasPopup ? 0.25f : 0, [this] { s_lockInput = _hasPopup = false; });
}

void THGamePlayScene::OnShowRequirePlayCondition() {
    // Nothing is asked for in challenge mode, for a free level or for one already paid for.
    if (GameController::isPlayChallenge || MainModel::LevelBeingPlayed().require.IsFree() ||
        MainModel::IsChallengePaid(_levelPlaying))
        return;
    const bool bonus = MainModel::IsLevelBonus();
    if (!bonus && !MainModel::IsLevelChallenge() && !MainModel::IsLevelBean())
        return;
    _hasPopup = true;
    // Challenge and bean levels share one popup; a bonus level has its own.
    GameController::OpenPopup(bonus ? PopupType::LevelBonus : PopupType::LevelChallenge);
}

void THGamePlayScene::OnShowTopMenu() {
    // Counts the castles still to be taken, so redCastles must be complete by the time this event
    // comes.
    _castleProcess->Init(Count(redCastles));
    _topMenu->SetActive(true);
}

void THGamePlayScene::WinCastle() {
    // The opening story keeps its own castles.
    if (MainModel::IsCutScene() || !s_player->TakeFrontCastle(redCastles))
        return;
    // TakeFrontCastle has just succeeded, so blueCastle is the castle won and the front of
    // redCastles is the next target. With three castles, the first two wins scroll on and the
    // third ends the level.
    blueCastles.push_back(s_player->blueCastle);
    _castleProcess->NextMilestone();

    if (!redCastles.empty()) {
        redCastles.front()->OnUnlock();
        redCastles.front()->FadeTo(1);
        ScrollToNextCastle();
        // On a level with the boss girl, the last enemy's fall starts her scene, which asks for
        // one more scroll, although an empty castle is still in the list.
        if (MainModel::IsLevelShowCutScene() && EnemyPool::IsClearEnemies())
            s_player->StartRoutine(s_player->IAutoCutSceneGirl([this] { ScrollToNextCastle(); }));
    } else if (CutSceneController::isAttackLevelCutScene) {
        // Here the level does not end yet: the hero's attack on the boss girl comes first.
        CutSceneController::HeroAttackBossGirl();
    } else {
        GameController::WinGameTH();
    }
}

} // namespace vex
