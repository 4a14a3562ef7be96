#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/battle/rules/RetryBoost.h"
#include "game/state/Shared.h"

namespace vex {

class BossProgress;
class FightProgress;
class Formation;
class Image;
class Label;
class LoadingScreen;
class PanelSkill;
class TripleKey;

/// The controller of the scene "InGame". It builds both armies and waits for the player's tap;
/// the units then fight by themselves. When a side is gone it records and shows the result.
class GamePlayScene : public Component, public GamePlaySceneShared {
public:
    void Describe(Fields& fields) override;

    /// Ignored for the scene's first frames, so that the tap that opened it starts nothing.
    void TapToStartOnClick();
    void PauseOnClick();
    /// Plays the level again with an army that cannot lose.
    void OnSuperGodStart();

    /// The key bar's corner of the screen.
    Node& GetRightConnorPos() const;
    Formation* PlayerFormation() const { return _myFormation; }
    /// Null in a boss fight.
    Formation* BotFormation() const { return _botFormation; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnApplicationPause(bool paused) override;

    // Before the fight
    void OnInit();
    /// The player's army stands in the scene's second frame and the enemy in its third, while the
    /// cover still hides the field, so that no frame makes a whole scene and both armies; the
    /// screen's labels follow the enemy.
    Routine Muster();
    void LoadPlayerArmy();
    void LoadEnemy();
    void LoadLevelArmy();
    /// In the first frame, as the field's largest picture.
    void ShowBackdrop();
    void OnDisplayUI();
    void DisplayLevelUI();
    Routine GetReady();

    // The hero and the skills
    void LoadHero();
    void StartBattle();
    Routine ZoomIn();
    Routine TeachSkills();
    void EnablePause(bool enabled);

    // After the fight
    void SummarizeResult();
    Routine ShowLevelResult(Team winner);
    void WinLevel();
    void LoseLevel();

    // In a boss fight
    void LoadBoss();
    void DisplayBossUI();
    Routine EndBossFight(Team winner);

    Handle<Formation> _myFormation;
    Handle<Image> _background;
    Handle<LoadingScreen> _mask;
    Handle<Node> _mainCanvas;
    /// Holds all that goes when the battle ends.
    Handle<Node> _hud;
    Handle<Node> _panelTapToStart;
    Handle<Node> _panelRetryBuff;
    Handle<Node> _panelSuperRetryBuff;
    Handle<Node> _btnPause;
    /// The level's number, or the boss's name.
    Handle<Label> _textLevel;
    Handle<FightProgress> _fightProgressBar;
    Handle<BossProgress> _bossProgressBar;
    Sprite _bgBossMode;
    Handle<TripleKey> _tripleKey;
    Handle<PanelSkill> _panelSkill;
    /// The parent of the hero and of all that he calls up.
    Handle<Node> _heroPosition;

    Handle<Formation> _botFormation;
    /// The level being played. The model's moves on as soon as the win popup opens.
    int _level = 0;
    RetryBoost _boost;
    bool _readyToStart = false;
};

} // namespace vex
