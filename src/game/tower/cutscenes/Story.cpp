/*
 * Gives both stories their common start and their board. OnStarted calls the story's Play, which
 * calls Begin to set up the hero, the enemy pool and the land, and then adds red castles measured
 * from the blue one. A level file that is refused ends the story and leads on to the level.
 */
#include "game/tower/cutscenes/Story.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "game/common/AudioManager.h"
#include "game/config/names/Sounds.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/board/BoardCamera.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {

void Story::Describe(Fields& fields) {
    fields("camera", _camera);
    fields("game", _game);
    fields("bluePlayer", _bluePlayer);
    fields("blueCastle", _blueCastle);
    fields("fading", _fading);
    fields("objectCastleRed", _objectCastleRed);
    fields("castleSpace", _castleSpace);
}

void Story::OnStarted() {
    try {
        Play();
    } catch (const DataError& fault) {
        Log::Error("{}", fault.what());
        // Marked before replaying, or the same file would be tried and refused again without end.
        MarkSeen();
        GameController::ReplayLevel();
    }
}

CastleModeConfig Story::Begin(std::string_view levelName, bool scripted) {
    AudioManager::Instance().Stop(GameConstant::AUDIO_MUSIC_1);
    AudioManager::Instance().Play(GameConstant::AUDIO_CUT_SCENE_MUSIC);
    THGamePlayScene::s_player = _bluePlayer;
    // The pool has to be set up before BuildCastleRed adds castles to it.
    EnemyPool::Init();
    _camera->ShowLand(TowerModel::backgroundIndex);
    Tween::Fade(_fading, 0, 1).SetEase(Ease::Linear);

    CastleModeConfig level = CastleModeConfig::LoadStory(levelName, scripted);
    TowerModel::UpdateLevelCutSceneConfig(level);
    _bluePlayer->SetInfo(level.player, level.goal);
    return level;
}

Castle& Story::BuildCastleRed(const CastleConfig& config, int place) {
    auto& castle = _objectCastleRed.Instantiate<Castle>(*_game);
    castle.Self().name = "castle-" + std::to_string(_redCastles.size());
    castle.Self().SetAnchoredPosition(
        {PlaceX(static_cast<float>(place)), _blueCastle->AnchoredPosition().y});
    // The castle is already in the list and the pool when its floors are built.
    _redCastles.emplace_back(&castle);
    EnemyPool::AddCastle(castle);
    castle.OnBuild(config);
    return castle;
}

// Fractions are allowed: from x 100 with a spacing of 800, place 1.25 is 1100.
float Story::PlaceX(float place) const {
    return _blueCastle->AnchoredPosition().x + place * _castleSpace;
}

} // namespace vex
