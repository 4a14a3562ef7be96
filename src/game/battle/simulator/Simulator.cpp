/*
 * Sets up one trial battle per load of its scene. `OnStarted` loads the config, readies the
 * player's formation and brings in a level or a boss, as the mode says; a tap then starts the
 * fight. Choosing another level goes through `Load`, which reloads the scene, so the static
 * `level` and `gameMode` carry the choice across.
 */
#include "game/battle/simulator/Simulator.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "game/battle/BattleField.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/boss/BossProgress.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/hud/FightProgress.h"
#include "game/battle/skills/PanelSkill.h"
#include "game/common/AudioManager.h"
#include "game/state/MainModel.h"
#include "game/state/rewards/RandomTroop.h"

namespace vex {

namespace {

constexpr float kSpeedStep = 0.1f;

int LevelCount() {
    return Count(MainModel::battleLevelConfig.levels);
}

} // namespace

VEX_COMPONENT(Simulator);

void Simulator::Load(int newLevel) {
    // Set before the reload, because `OnStarted` reads it when the scene comes up again.
    level = newLevel;
    World::LoadScene(World::SceneName());
}

void Simulator::Describe(Fields& fields) {
    fields("myFormation", _myFormation);
    fields("background", _background);
    fields("bgBossMode", _bgBossMode);
    fields("panelTapToStart", _panelTapToStart);
    fields("btnOpenPack", _btnOpenPack);
    fields("stats", _stats);
    fields("levelPicker", _levelPicker);
    fields("flyChestConnor", _flyChestConnor);
    fields("textLevel", _textLevel);
    fields("textStatsLevelBot", _textStatsLevelBot);
    fields("textSumPlayer", _textSumPlayer);
    fields("textSumBot", _textSumBot);
    fields("fightProgressBar", _fightProgressBar);
    fields("bossProgressBar", _bossProgressBar);
    fields("panelSkill", _panelSkill);
    fields.Handler("TapToStartOnClick", this, &Simulator::TapToStartOnClick);
    fields.Handler("ReplayOnClick", this, &Simulator::ReplayOnClick);
    fields.Handler("NextOnClick", this, &Simulator::NextOnClick);
    fields.Handler("PrevOnClick", this, &Simulator::PrevOnClick);
    fields.Handler("SelectLevelOnClick", this, &Simulator::SelectLevelOnClick);
    fields.Handler("CommonPackOnClick", this, &Simulator::CommonPackOnClick);
    fields.Handler("RarePackOnClick", this, &Simulator::RarePackOnClick);
}

void Simulator::OnStarted() {
    // The save is loaded too, so that nothing can ever write an empty model over it.
    MainModel::LoadResources();
    AudioManager::Instance().HandleAudioData();

    BattleField& field = *BattleField::Instance;
    field.devMode = DevMode::Simulator;
    field.simulatorMode = gameMode;
    field.playerFormation = _myFormation;
    // Groups are defined before units, here as for the enemy. Both steps come before
    // `ShowPlayerStats`, which reads the formation's tally.
    _myFormation->DefineUnitGroups();
    _myFormation->DefineAllUnits(Team::Player);
    if (gameMode == GameMode::Boss)
        LoadBoss();
    else
        LoadLevel();
    ShowPlayerStats();
}

void Simulator::LoadLevel() {
    // Needs the config that `OnStarted` has loaded. `at` throws if `level` is outside the list;
    // the picker checks an entry against the list of its mode before it calls `Load`.
    auto& enemy = Template::Load(MainModel::battleLevelConfig.levels.at(level))
                      .Instantiate<Formation>(Self());
    BattleField::Instance->botFormation = &enemy;
    enemy.DefineUnitGroups();
    enemy.DefineAllUnits(Team::Bot);

    _textLevel->text = "LEVEL " + std::to_string(level);
    _fightProgressBar->SetActive(true);
    _panelSkill->Init();
    ShowEnemyStats(enemy);
}

// The counterpart of `LoadLevel`: the same `level` now selects a boss, and the formation goes into
// `bossFormation` instead of `botFormation`. The field also gets the corner for the chests.
void Simulator::LoadBoss() {
    BossFormation& boss = BossFormation::Create(level, Self());
    BattleField::Instance->bossFormation = &boss;
    BattleField::Instance->chestCorner = _flyChestConnor;
    boss.DefineUnitGroups();
    boss.DefineAllUnits(Team::Bot);

    _background->sprite = _bgBossMode;
    _textLevel->text = boss.BossName();
    _bossProgressBar->Init();
    ShowEnemyStats(boss);
}

// Takes the base type so that a level's `Formation` and a `BossFormation` can share it. The sum is
// measured as the player's is, so the two labels can be compared.
void Simulator::ShowEnemyStats(const FormationGrid& enemy) {
    _textStatsLevelBot->text = enemy.Stats().StatsLevel();
    _textSumBot->text = std::to_string(enemy.Stats().CountSum());
}

// Runs at the start and again after each recruit, when the army has grown; the progress bar is
// initialised anew each time.
void Simulator::ShowPlayerStats() {
    _textSumPlayer->text = std::to_string(_myFormation->Stats().CountSum());
    _fightProgressBar->Init();
}

// The step is applied once per update, so ten updates with a key held change the scale by 1. If
// several keys are held, comma wins over full stop, and both win over slash.
void Simulator::OnUpdate() {
    if (Input::KeyIsHeld(","))
        Time::SetScale(Time::Scale() - kSpeedStep);
    else if (Input::KeyIsHeld("."))
        Time::SetScale(Time::Scale() + kSpeedStep);
    else if (Input::KeyIsHeld("/"))
        Time::SetScale(1);
}

// Hides the pack button together with the start panel and the stats, before the battle begins.
void Simulator::TapToStartOnClick() {
    _panelTapToStart->SetActive(false);
    _btnOpenPack->SetActive(false);
    _stats->SetActive(false);
    BattleField::Instance->CalculatePlaySoundProb();
    BattleField::Instance->StartBattle();
}

void Simulator::ReplayOnClick() {
    Load(level);
}

void Simulator::NextOnClick() {
    // Wraps around: with 10 levels, 9 leads back to 0.
    Load((level + 1) % LevelCount());
}

void Simulator::PrevOnClick() {
    // Adding the count first keeps the dividend from being negative at level 0, where `%` would
    // give -1. With 10 levels, (0 + 10 - 1) % 10 is 9.
    Load((level + LevelCount() - 1) % LevelCount());
}

void Simulator::SelectLevelOnClick() {
    _levelPicker->SetActive(true);
}

void Simulator::CommonPackOnClick() {
    Recruit({{0.85f, 0.15f}, 1, false, {}});
}

void Simulator::RarePackOnClick() {
    Recruit({{0.75f, 0.25f}, 2, false, {}});
}

// Both pack buttons end here and differ only in the first two values of their `RandomTroop`. The
// stats are refreshed after the unit is added, so that the sum includes it.
void Simulator::Recruit(RandomTroop pack) {
    _myFormation->AddUnit(pack.Generate(true, false));
    ShowPlayerStats();
}

} // namespace vex
