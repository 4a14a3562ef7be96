// The battle scene up to the tap that starts the fight.
#include "game/battle/GamePlayScene.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "game/ads/AdsManager.h"
#include "game/battle/BattleField.h"
#include "game/battle/ObjectKey.h"
#include "game/battle/boss/BossProgress.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/hud/FightProgress.h"
#include "game/battle/rules/ArmyPower.h"
#include "game/battle/skills/PanelSkill.h"
#include "game/common/AudioManager.h"
#include "game/common/LoadingScreen.h"
#include "game/common/MoneyManager.h"
#include "game/common/TripleKey.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr int kFramesBeforeReady = 10;
constexpr int kFirstLevelWithPause = 2;
constexpr float kBannerPadding = 180;

/// The remote table, when there is one, takes the place of the shipped one.
const AllLevelData* FindLevelData(int level) {
    const AllLevelData* data =
        MainModel::remoteConfigValue.allLevelDataConfig.GetLevelConfig(level);
    // Null when neither table has the level; LoadLevelArmy then does without AutoGen.
    return data ? data : MainModel::allLevelDataConfig.GetLevelConfig(level);
}

bool IsWinterLineKnown() {
    // Either condition is enough: a player below the level still counts once a skin other than the
    // default is in use.
    return MainModel::level >= MainModel::remoteConfigValue.levelShowButtonJingletPack ||
           MainModel::currentSkinType != SkinType::Default;
}

/// Every other level is reported by the screen that opens it.
void ReportFirstLevel() {
    TrackingManager::StartLevelXX(0);
    TrackingManager::StartLevel(0);
    TrackingManager::TrackingLevelStartCostCenter(TrackingManager::PlayMode(), 0);
}

} // namespace

VEX_COMPONENT(GamePlayScene);

void GamePlayScene::Describe(Fields& fields) {
    fields("myFormation", _myFormation);
    fields("background", _background);
    fields("mask", _mask);
    fields("mainCanvas", _mainCanvas);
    fields("hud", _hud);
    fields("panelTapToStart", _panelTapToStart);
    fields("panelRetryBuff", _panelRetryBuff);
    fields("panelSuperRetryBuff", _panelSuperRetryBuff);
    fields("btnPause", _btnPause);
    fields("textLevel", _textLevel);
    fields("fightProgressBar", _fightProgressBar);
    fields("bossProgressBar", _bossProgressBar);
    fields("bgBossMode", _bgBossMode);
    fields("tripleKey", _tripleKey);
    fields("panelSkill", _panelSkill);
    fields("heroPosition", _heroPosition);
    fields.Handler("TapToStartOnClick", this, &GamePlayScene::TapToStartOnClick);
    fields.Handler("PauseOnClick", this, &GamePlayScene::PauseOnClick);
    fields.Handler("OnSuperGodStart", this, &GamePlayScene::OnSuperGodStart);
}

void GamePlayScene::OnCreated() {
    Listen(GameController::onStartBattle, &GamePlayScene::StartBattle);
    // TeachSkills turns the pause button off and leaves it off when it freezes the battle. Firing
    // a team skill turns it on again here.
    Listen(GameController::onDoSkillTeamate, [this](const std::string&) { EnablePause(true); });
    Listen(GameController::onEndBattle, &GamePlayScene::SummarizeResult);
    Listen(GameController::onEndBattle, [this] { _hud->SetActive(false); });
    Listen(GameController::onPickUpKey, [this](ObjectKey* key) { key->FlyTo(*_tripleKey); });

    MainModel::canvasBottomPadding = kBannerPadding;
    MainModel::canvasHeightScale = Screen::Size().y / _mainCanvas->Size().y;
    AdsManager::Instance().CheckingShowBanner();
}

void GamePlayScene::OnStarted() {
    if (MainModel::level == 0) {
        MainModel::CheckRemotePriceGachaLv0();
        ReportFirstLevel();
    }
    // Comes before the rest because it sets _level and _boost, which ShowBackdrop and the loading
    // steps in Muster read.
    OnInit();
    _mask->TransiteIn();
    ShowBackdrop();
    StartRoutine(Muster());
    // Runs beside Muster. Its ten frames outlast the two that Muster waits, so a tap is not
    // accepted before both armies have been loaded.
    StartRoutine(GetReady());
}

void GamePlayScene::OnApplicationPause(bool) {
    // The flag is ignored, so the game is saved whichever value it has.
    MainModel::SaveGame();
}

void GamePlayScene::OnInit() {
    // Makes BattleField::Mode answer with the shared gameMode instead of simulatorMode.
    BattleField::Instance->devMode = DevMode::MainGame;
    battleResult = BattleResult::None;
    _boost =
        RetryBoost::For(MainModel::isRetry, MainModel::isSuperRetry, MainModel::isSuperGodRetry);
    // Boss fights count their levels apart from the normal ones. The copy keeps this battle's
    // number stable for later reports.
    _level = gameMode == GameMode::Boss ? MainModel::bossLevel : MainModel::level;
}

Routine GamePlayScene::Muster() {
    co_await NextFrame();
    // The player's army has to come before the enemy, because LoadLevelArmy reads its power to
    // generate the opposing side.
    LoadPlayerArmy();
    co_await NextFrame();
    LoadEnemy();
    // Has to follow LoadEnemy: in a boss fight the label takes its text from the bossFormation
    // that LoadBoss sets.
    OnDisplayUI();
    AudioManager::Instance().StopAll();
    AudioManager::Instance().Play(GameConstant::AUDIO_BG_INGAME_PREPARE);
}

void GamePlayScene::LoadEnemy() {
    if (gameMode == GameMode::Boss)
        LoadBoss();
    else
        LoadLevelArmy();
    // The chance depends on how many units are on the field, so it is worked out after both armies
    // are loaded.
    BattleField::Instance->CalculatePlaySoundProb();
}

void GamePlayScene::LoadPlayerArmy() {
    BattleField::Instance->playerFormation = _myFormation;
    _myFormation->LoadUnits(MainModel::campData);
    // The retry bonus goes to both stats alike, after the troops are loaded from the camp and
    // before they are defined as the player's units.
    _myFormation->SuperRetryScaleStat(_boost.troopBonus, _boost.troopBonus);
    _myFormation->DefineAllUnits(Team::Player);
    LoadHero();
}

void GamePlayScene::LoadLevelArmy() {
    const LevelConfig& config = MainModel::battleLevelConfig;
    // With 30 entries in the list, levels 0 to 29 use their own formation and level 30 onwards
    // shares the template. The clamp below makes a negative level read the first entry.
    const bool isHandMade = _level < Count(config.levels);
    const std::string& name =
        isHandMade ? config.levels[std::max(_level, 0)] : config.levelTemplate;
    _botFormation = &Template::Load(name).Instantiate<Formation>(Self());
    BattleField::Instance->botFormation = _botFormation;

    if (isHandMade) {
        // A formation from the list brings its own groups. Otherwise they are generated from a
        // reference power, which is updated with the current power of the player's army. If no
        // data is found for the level, the template stays as it was loaded.
        _botFormation->DefineUnitGroups();
    } else if (const AllLevelData* data = FindLevelData(_level)) {
        const float reference = UpdateReferencePower(_level, _myFormation->GetCurrentPower());
        _botFormation->AutoGen(reference, _level, *data);
    }
    _botFormation->SuperRetryScaleReward(_boost.rewardFactor);
    if (IsWinterLineKnown())
        _botFormation->SetRandomSkinBot();
    _botFormation->DefineAllUnits(Team::Bot);
    // RandomKey looks at the field's botFormation and picks from its enemy list, so both have to
    // be filled by now. With no enemy listed it hands out nothing.
    BattleField::Instance->RandomKey();
    MainModel::SaveGame();
}

void GamePlayScene::OnDisplayUI() {
    MoneyManager::Instance().HideMoneyBox();
    if (gameMode == GameMode::Boss)
        DisplayBossUI();
    else
        DisplayLevelUI();
    _panelSkill->Init();
    _panelSuperRetryBuff->SetActive(MainModel::isSuperRetry);
    _panelRetryBuff->SetActive(MainModel::isRetry);
}

void GamePlayScene::ShowBackdrop() {
    if (gameMode == GameMode::Boss) {
        // Boss levels do not go through the background table, which is looked up by normal level.
        _background->sprite = _bgBossMode;
        return;
    }
    const BackgroundData* land = MainModel::backgroundConfig.GetBackground(_level);
    // A level without an entry in the table gets an empty sprite rather than a null dereference.
    _background->sprite = land ? land->backgroundSprite : Sprite();
}

void GamePlayScene::DisplayLevelUI() {
    // Levels 0 and 1 are played without a pause button.
    _btnPause->SetActive(_level >= kFirstLevelWithPause);
    _textLevel->text = "LEVEL " + std::to_string(_level);
    _fightProgressBar->Init();
}

Routine GamePlayScene::GetReady() {
    co_await Frames(kFramesBeforeReady);
    _readyToStart = true;
}

void GamePlayScene::TapToStartOnClick() {
    // Reading the flag also clears it, so a second tap cannot start the battle again. Until
    // GetReady has set it, a tap leaves the flag false and does nothing.
    if (!std::exchange(_readyToStart, false))
        return;
    AudioManager::Click();
    AudioManager& audio = AudioManager::Instance();
    audio.Stop(GameConstant::AUDIO_BG_INGAME_PREPARE);
    audio.Play(GameConstant::AUDIO_BG_INGAME);
    audio.Play(GameConstant::AUDIO_UNIT_BATTLE_SHOUT);
    _panelTapToStart->SetActive(false);
    // The start that this raises comes back through onStartBattle to this scene's own StartBattle,
    // which begins the zoom and, if due, the skill lesson.
    BattleField::Instance->StartBattle();
}

void GamePlayScene::PauseOnClick() {
    AudioManager::Click();
    GameController::OpenPopup(PopupType::Pause);
}

void GamePlayScene::OnSuperGodStart() {
    GameController::LoadSceneGame();
    GameController::SuperGodRetry(true);
}

Node& GamePlayScene::GetRightConnorPos() const {
    return _tripleKey->Self();
}

} // namespace vex
