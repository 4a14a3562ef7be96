/*
 * Runs the opening story as a chain of timed routines. Play builds the board and starts Storm,
 * which shows the hero's fight and then hands over to MeetTheWitch. The witch's attack comes back
 * through GameController events, one of which starts FadeSceneOut. That routine closes the round
 * window, marks the story as seen and replays the level. The waits are fixed, so changing the
 * length of one step shifts what overlaps it.
 */
#include "game/tower/cutscenes/CutScene.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/board/BoardCamera.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/board/Slot.h"
#include "game/tower/board/ZoomCamera.h"
#include "game/tower/cutscenes/ObjectWitchBoss.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {
namespace {

using namespace GameConstant;

constexpr int kHomeFloors = 4;
constexpr int kFallFloors = 20;
/// Enough of the board for the hero's castle with its flags.
constexpr float kViewHeight = 1700;

} // namespace

VEX_COMPONENT(CutScene);

void CutScene::Describe(Fields& fields) {
    Story::Describe(fields);
    fields("witchBoss", _witchBoss);
    fields("mask", _mask);
}

void CutScene::OnCreated() {
    Listen(GameController::onWinCastle, [this] { _bluePlayer->TakeFrontCastle(_redCastles); });
    Listen(GameController::onFallCutScene, [this] { StartRoutine(FadeSceneOut()); });
    Listen(GameController::onShakeCutScene, [this] { BoardCamera::Rumble(*_game, 0.2f); });
}

void CutScene::Play() {
    LoadMapCastScene();
    StartRoutine(Storm());
}

void CutScene::MarkSeen() {
    TowerModel::UpdateShowCutScene(true);
}

// The mask is inactive until FadeSceneOut turns it on, so it also serves as the sign that the hero
// is falling and must be followed.
void CutScene::OnLateUpdate() {
    if (!_mask->IsActive())
        return;
    _camera->Follow(_bluePlayer->Self());
    _mask->SetPosition(_bluePlayer->Position() + Vec2{-0.2f, 0.1f});
}

void CutScene::LoadMapCastScene() {
    // The count is taken before each castle is added, so the first castle gets place 1 and the
    // second place 2. Place 0 belongs to the hero's own castle.
    for (const CastleConfig& castle : Begin("level-config/level-cut-scene", true).castles)
        BuildCastleRed(castle, Count(_redCastles) + 1);
    _blueCastle->OnBuildEmpty(kHomeFloors);
    // She stands 1.25 places beyond the last red castle. With one castle and a spacing of 800,
    // that is place 2.25, or 1800 to the right of the hero's castle.
    Node& witch = _witchBoss->Self();
    witch.SetAnchoredPosition(
        {PlaceX(static_cast<float>(_redCastles.size()) + 1.25f), witch.AnchoredPosition().y});
    _camera->Frame(PlaceX(1.25f), kViewHeight);
    SetPositionMain();
}

// A clear floor is kept only until a later one replaces it, so the search settles on the first
// floor that is not clear. If all are clear, it ends on the last one. The red castles must be
// built before this.
void CutScene::SetPositionMain() {
    for (const Castle* castle : _redCastles)
        for (FloorNode* floor : castle->floorNodes)
            if (!_floorTarget || _floorTarget->IsClear())
                _floorTarget = floor;
    _bluePlayer->SetPositionInSlot(_floorTarget->GetSlot(0), MoveType::Blink);
}

Routine CutScene::Storm() {
    co_await Seconds(1);
    _camera->Zoom().ZoomInToObject(_floorTarget->Self(), 2, 1);
    _floorTarget->SetSlotForPlayer(*_bluePlayer, false);
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_BATTLE);
    _bluePlayer->PlayAnimation(ANIM_PLAYER_FIGHT);
    co_await Seconds(1);
    co_await _bluePlayer->RunTo(_floorTarget->Position().x);
    // The attack runs on the hero as a routine of its own and is not awaited. The six seconds
    // below are what leave it time to finish.
    _bluePlayer->StartRoutine(_bluePlayer->AttackCutScene());
    co_await Seconds(6);
    co_await MeetTheWitch();
}

Routine CutScene::MeetTheWitch() {
    _witchBoss->SetActive(true);
    _camera->Zoom().ZoomOut(1);
    // This runs beside the wait below: the hero's move takes 0.6 of that second, so he is already
    // cheering when the witch strikes.
    StartRoutine(IMoveMain());
    co_await Seconds(1);
    _witchBoss->Attack(*_bluePlayer, *_bluePlayer->blueCastle);
}

Routine CutScene::IMoveMain() {
    constexpr float seconds = 0.6f;
    _bluePlayer->SetPositionInSlot(_floorTarget->GetSlot(FloorNode::nSlots - 1), MoveType::Lerp);
    co_await Seconds(seconds);
    _bluePlayer->PlayAnimation(ANIM_PLAYER_WIN_2, true);
}

Routine CutScene::FadeSceneOut() {
    co_await Seconds(0.2f);
    AudioManager::Instance().VolumeSound(AUDIO_CUT_SCENE_FALL, 1);
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL);
    _bluePlayer->Self().At("health").SetActive(false);
    _mask->SetActive(true);
    Tween::Size(_mask, {300, 300}, 0.6f).SetEase(Ease::Linear);
    co_await Seconds(0.5f);
    // Half a second into the window's 0.6 second closing, the castle grows around the hero and
    // gives him floors to fall past.
    UpgradeCastleBlue(kFallFloors);
    co_await Seconds(2.1f);
    Tween::Size(_mask, {0, 0}, 0.5f).SetEase(Ease::OutQuart);
    co_await Seconds(0.5f);
    _witchBoss->SetActive(false);
    // Must come before the replay, or the level would open with this story again.
    MarkSeen();
    GameController::ReplayLevel();
}

// Sets the castle's height so that a new floor takes the place of the old top one. With 3 floors
// and an upgrade of 20, it is the height of floor 2 less that of floor 13. The old count has to be
// read before building, since the list grows.
void CutScene::UpgradeCastleBlue(int upgrade) {
    Castle& castle = *_bluePlayer->blueCastle;
    const int floors = Count(castle.floorNodes);
    castle.UpgradeBuildEmpty(upgrade);
    const auto floorY = [&](int index) {
        return castle.floorNodes.at(index)->Self().AnchoredPosition().y;
    };
    castle.Self().SetAnchoredPosition(
        {castle.AnchoredPosition().x, floorY(floors - 1) - floorY(floors + upgrade / 2)});
}

} // namespace vex
