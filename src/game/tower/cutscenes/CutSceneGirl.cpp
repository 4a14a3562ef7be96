/*
 * Plays the boss girl's story up to the player's choice, and starts the fight if it is accepted.
 * The board is built with its enemies hidden, the hero is shaken down to the bottom floor, and
 * both figures are frozen in the middle of her second blow while the popup asks. The answer
 * arrives as an event: accepting resumes here, and refusing goes to the endings. The fight's
 * result later comes back through CutSceneController.
 */
#include "game/tower/cutscenes/CutSceneGirl.h"

#include "engine/animation/Rig.h"
#include "engine/render/Image.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/board/BoardCamera.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/board/Slot.h"
#include "game/tower/cutscenes/AssetMapObjectManager.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/cutscenes/ObjectBossGirl.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/occupants/Target.h"

namespace vex {
namespace {

using namespace GameConstant;

constexpr int kBackSlot = FloorNode::nSlots - 1;

} // namespace

VEX_COMPONENT(CutSceneGirl);

void CutSceneGirl::Describe(Fields& fields) {
    Story::Describe(fields);
    fields("effectCloud", _effectCloud);
    fields("bloodMask", _bloodMask);
}

void CutSceneGirl::OnCreated() {
    using Hub = CutSceneController;
    Listen(GameController::onPlayLevelCutSceneGirl, &CutSceneGirl::OnPlayCutSceneGame);
    Listen(Hub::onKickHero, &CutSceneGirl::OnKickHero);
    Listen(Hub::onHeroAttackBossGirl, [this] { StartRoutine(IAttackToBossGirl()); });
    Listen(Hub::onLoseAttackBossGirl, [this] { StartRoutine(ILoseAttack()); });
    Listen(Hub::onBloodMaskBossGirl, &CutSceneGirl::OnShowBloodMask);
}

void CutSceneGirl::Play() {
    OnBuildScene();
    StartRoutine(IActionCutScene());
}

// The flag is set only while the fight is on, and RecordSeen clears it. So this does nothing after
// a regular ending, and leaving during the introduction does not count as seen.
void CutSceneGirl::QuitPlayingCutScene() {
    if (CutSceneController::isAttackLevelCutScene)
        RecordSeen();
}

void CutSceneGirl::OnBuildScene() {
    TowerModel::UpdateLevelCutSceneConfig(Begin("level-config/level-cut-scene-girl", false));
    // Place 0 is where the blue castle stands. That castle is hidden further down, but its
    // position stays the origin for PlaceX.
    for (const CastleConfig& castle : TowerModel::levelCutSceneConfig.castles)
        BuildCastleRed(castle, 0);
    // Needs the castle built above, as it walks the floors of the front one.
    ShowEnemis(false);
    _girl = &AssetMapObjectManager::GetMapObject(ObjectType::BossGirl, *_game)
                 ->Require<ObjectBossGirl>();
    _girl->StandAt(PlaceX(1));
    _girl->InitUi(TowerModel::skinBossGirl);

    const Castle& tower = *_redCastles.front();
    _bluePlayer->SetPositionInSlot(tower.floorNodes.back()->GetSlot(kBackSlot), MoveType::Blink);
    _blueCastle->SetActive(false);
    // Place 0.5 is midway between the tower at 0 and the girl at 1, and the view reaches just past
    // the tower's roof.
    _camera->Frame(PlaceX(0.5f), tower.AnchoredPosition().y + tower.Top() + Castle::kRoofRoom);
}

Slot& CutSceneGirl::Landing() const {
    return _redCastles.front()->floorNodes.front()->GetSlot(kBackSlot);
}

Routine CutSceneGirl::IActionCutScene() {
    co_await Seconds(1);
    _girl->Perform(ANIM_BOSS_GIRL_ATTACK);
    co_await Seconds(0.6f);
    // The opening story may have turned it down.
    AudioManager::Instance().VolumeSound(AUDIO_CUT_SCENE_METEOUR_IMPACT, 1);
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_METEOUR_IMPACT);
    Tween::ShakeRotation(_redCastles.front()->Self(), 4, 0.6f, {.vibrato = 30, .randomness = 2});
    co_await Seconds(0.2f);
    // The fall runs beside this routine. Its animation and the half-second slide should fit into
    // the three seconds below, so that the hero is on his feet before she strikes again.
    StartRoutine(IHeroFall());
    co_await Seconds(3);
    // Waits only until the blow lands, not for the whole animation. If it lasts 1.6 seconds, that
    // is 0.98 seconds.
    co_await Seconds(kBlowShare * _girl->Perform(ANIM_BOSS_GIRL_ATTACK));
    SetFrozen(true);
    GameController::OpenPopup(PopupType::LevelCutScene);
}

Routine CutSceneGirl::IHeroFall() {
    constexpr float slideSeconds = 0.5f;
    co_await Seconds(_bluePlayer->PlayAnimation(ANIM_PLAYER_FALL_1).Duration());
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL_SLIDE);
    // The slot is assigned without moving him, and the tween then slides him to his seat in it.
    // Letting the slot place him would skip the slide.
    _bluePlayer->SetPositionInSlot(Landing(), MoveType::DontMove);
    Tween::MoveAnchored(_bluePlayer->Self(), BluePlayer::kSeat, slideSeconds).SetEase(Ease::InQuad);
    co_await Seconds(slideSeconds);
    AudioManager::Instance().Stop(AUDIO_CUT_SCENE_FALL_SLIDE);
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL_LANDING);
    _bluePlayer->StandUp();
}

// Input opens only after 0.6 of the summoning animation, but the lines after the callback run at
// once. The fight therefore already counts as begun while she is still summoning, and quitting
// then records the story as seen.
void CutSceneGirl::OnPlayCutSceneGame() {
    SetFrozen(false);
    After(0.6f * _girl->Perform(ANIM_BOSS_GIRL_SUMMON), [this] {
        AudioManager::Instance().Play(AUDIO_HIT_BOOM, 0.5f);
        ShowEnemis(true);
        // Not before: an enemy that is still hidden cannot be fought.
        THGamePlayScene::s_lockInput = false;
    });
    _redCastles.front()->OnLockFloor();
    CutSceneController::UpdateRedCastle(_redCastles);
    TowerModel::UpdatePlayLevelBossGirl(false);
    CutSceneController::isAttackLevelCutScene = true;
}

// Hiding takes no time, while showing fades the occupants in over two seconds and adds a cloud for
// each. Only the front castle is handled.
void CutSceneGirl::ShowEnemis(bool active) {
    for (FloorNode* floor : _redCastles.front()->floorNodes) {
        floor->ShowEnemis(active);
        for (Target* occupant : floor->GetSlotEnemis()) {
            occupant->Fade(active ? 1 : 0, active ? 2 : 0);
            if (active)
                _effectCloud.Instantiate(*occupant->Self().Parent());
        }
    }
}

// Stops just the two figures' animations. Routines, tweens and sounds go on, so nothing else
// should be under way when this is called.
void CutSceneGirl::SetFrozen(bool frozen) {
    _girl->Figure().timeScale = _bluePlayer->Figure().timeScale = frozen ? 0 : 1;
}

// The old sequence is killed first, so a repeated call cannot leave two loops running. One round
// lasts a second, half fading out and half fading in, and begins with the sound.
void CutSceneGirl::OnShowBloodMask(bool active) {
    _sequenceBloodMask.Kill();
    AudioManager::Instance().Stop(AUDIO_CUT_SCENE_BOSS_APPEAR);
    _bloodMask->SetActive(active);
    if (!active)
        return;
    _sequenceBloodMask =
        Sequence(this)
            .AppendCallback([] { AudioManager::Instance().Play(AUDIO_CUT_SCENE_BOSS_APPEAR); })
            .Append(Tween::Fade(_bloodMask, 0, 0.5f).SetEase(Ease::Linear))
            .Append(Tween::Fade(_bloodMask, 1, 0.5f).SetEase(Ease::Linear))
            .SetLoops(kForever);
}

} // namespace vex
