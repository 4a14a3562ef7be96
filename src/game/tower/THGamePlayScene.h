#pragma once

#include "engine/core/RunValue.h"
#include "engine/scene/Template.h"
#include "game/tower/solver/PathFinding.h"

namespace vex {

class BluePlayer;
class BoardCamera;
class CaslteMilestone;
class Castle;
class Image;
class KeyCount;
class Label;
class LoadingScreen;
class ObjectBossGirl;
class SwordButton;
class TutorialHand;
class UpgradePoint;

/// Runs a level of the tower: builds its board, leads from castle to castle and ends it.
///
/// Its node holds the board and the HUD, and is hidden behind the result screens; it goes on
/// hearing the hub, which is how their replay and skip load the level.
class THGamePlayScene : public Component {
public:
    static inline Handle<BluePlayer>& s_player = RunValue();
    /// While set, the hero cannot be picked up. Every scripted move sets it and clears it.
    static inline bool& s_lockInput = RunValue(false);

    /// The hero's castles, from the one that it starts in; the enemy's, from the front one.
    std::vector<Handle<Castle>> blueCastles;
    std::vector<Handle<Castle>> redCastles;
    /// What `FindPathToWin` found last.
    std::optional<std::vector<PathStep>> pathToWin;

    void Describe(Fields& fields) override;
    /// For designers: runs the solver on the level's first castle, and logs the order of floors.
    void FindPathToWin(const CastleModeConfig& level);

private:
    // The course of a level: THGamePlayScene.cpp
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override { StopAllRoutines(); }
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void Init();
    void OnDisplayUI();
    void FadeSceneIn();
    void EndStartSequence();
    void OnShowRequirePlayCondition();
    void OnShowTopMenu();
    void WinCastle();
    /// At the end of a scripted move: the hero may be picked up while the level is still played.
    void GiveInputBack() { s_lockInput = _rescueTimeIsUp || _hasResult; }

    // The board and the view of it: THGamePlaySceneBoard.cpp
    void OnBuildScene();
    void BuildRow();
    void BuildBeanstalk();
    /// An enemy castle without floors, to the right of the last one.
    Castle& AddRowCastle();
    void AddRedCastle(Castle& castle);
    void FrameBoard();
    /// How far the view has gone once so many castles are taken.
    Vec2 ScrollAfter(int castles) const;
    void PreviewCastles();
    void ScrollToNextCastle();
    void OnMoveCustomCamera();

    // The buttons and the end: THGamePlaySceneResult.cpp
    /// Clicks, and tells whether the HUD's buttons may act.
    bool AcceptClick() const;
    void HomeOnClick();
    void ReplayOnClick();
    void SkipLevelOnClick();
    void WinGame();
    void LoseGame();
    /// False when the level already has a result, which stands.
    bool ClaimResult();
    void ShowWin();
    void ShowLose();
    int SecondsPlayed() const;

    // The sword on offer: THGamePlaySceneSword.cpp
    void ListenForSwords();
    void OfferSword();
    void WatchAdUpgradePointOnClick();
    void TutorialSwordRewardedOnclick();
    void ShowUpgradePointChar();

    // What the stories and the duel do to the board: THGamePlaySceneStories.cpp
    /// Shows a story in place of the board.
    void PlayStory(const Template& story);
    /// An empty castle after the last one, and the boss girl behind it.
    void BuildBossGirl();
    /// Once the board is framed: a screen wide enough to show her from the start has her wait
    /// beyond its right edge, until the view goes to her.
    void FrameOutBossGirl();
    /// The hero arrives from the witch's story, and from the boss girl's.
    Routine FallIn();
    Routine KickIn();
    void LandHero();
    void ListenForTheDuel();

    Template _objectCastle;
    Template _objectBean;
    Template _canvasCutScene;
    Template _canvasCutSceneGirl;
    float _castleSpacePhone = 600;
    float _castleSpaceTablet = 800;
    float _scrollTime = 1;
    float _fadeDuration = 2;
    Handle<BoardCamera> _camera;
    Handle<Node> _game;
    Handle<Node> _gameBoss;
    Handle<Node> _topMenu;
    Handle<Label> _textLevelIndex;
    Handle<Node> _btnHome;
    Handle<Node> _btnSkip;
    Handle<Node> _btnReplay;
    Handle<KeyCount> _keyCount;
    Handle<CaslteMilestone> _castleProcess;
    Handle<SwordButton> _swordButton;
    Handle<UpgradePoint> _upgradePoint;
    Handle<TutorialHand> _handTutorial;
    Handle<Image> _fading;
    Handle<LoadingScreen> _mask;
    Handle<Node> _screenWin;
    Handle<Node> _screenLose;
    Handle<ObjectBossGirl> _bossGirl;

    int _levelPlaying = 0;
    /// The goal, as it is shown.
    std::string _winType;
    float _castleSpace = 0;
    /// From one enemy castle to the next.
    float _scrollDistance = 0;
    int _scrolls = 0;
    int _goldEarned = 0;
    /// The number of the sword that this level offers.
    int _spriteSword = 0;
    double _timeStarted = 0;
    bool _lockClickButton = false;
    bool _hasSword = false;
    bool _hasPopup = false;
    bool _rescueTimeIsUp = false;
    bool _hasResult = false;
};

} // namespace vex
