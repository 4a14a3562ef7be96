#pragma once

#include "engine/core/RunValue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/config/Enums.h"

namespace vex {

class BossProgress;
class FightProgress;
class Formation;
class FormationGrid;
class Image;
class Label;
class PanelSkill;
struct RandomTroop;

/// The controller of the scene "Simulator", where designers try a level's or a boss's template
/// against the army written in that scene. There is no hero, key, boost or result.
/// Comma and full stop lower and raise the speed while held; slash resets it.
class Simulator : public Component {
public:
    /// What is simulated. Both outlast a reload.
    static inline int& level = RunValue(0);
    static inline GameMode& gameMode = RunValue(GameMode::Normal);

    /// Starts afresh with that template.
    static void Load(int newLevel);

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnUpdate() override;
    void LoadLevel();
    void LoadBoss();
    void ShowEnemyStats(const FormationGrid& enemy);
    void ShowPlayerStats();

    void TapToStartOnClick();
    void ReplayOnClick();
    void NextOnClick();
    void PrevOnClick();
    void SelectLevelOnClick();
    void CommonPackOnClick();
    void RarePackOnClick();
    void Recruit(RandomTroop pack);

    Handle<Formation> _myFormation;
    Handle<Image> _background;
    Sprite _bgBossMode;
    Handle<Node> _panelTapToStart;
    Handle<Node> _btnOpenPack;
    Handle<Node> _stats;
    Handle<Node> _levelPicker;
    Handle<Node> _flyChestConnor;
    /// The level's number, or the boss's name.
    Handle<Label> _textLevel;
    Handle<Label> _textStatsLevelBot;
    Handle<Label> _textSumPlayer;
    Handle<Label> _textSumBot;
    Handle<FightProgress> _fightProgressBar;
    Handle<BossProgress> _bossProgressBar;
    Handle<PanelSkill> _panelSkill;
};

} // namespace vex
