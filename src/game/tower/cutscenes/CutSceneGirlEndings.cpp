/*
 * Holds the three endings of the boss girl's story: refused, won and lost. Each brings the hero
 * within reach of her blow in its own way and ends in KickAway, which records the story as seen
 * and replays the level once he has left the picture.
 */
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/board/Slot.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/cutscenes/CutSceneGirl.h"
#include "game/tower/cutscenes/ObjectBossGirl.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {
namespace {

using namespace GameConstant;

constexpr Vec2 kLowKick{-2, 1.5f};
constexpr float kLowKickSeconds = 0.65f;

} // namespace

void CutSceneGirl::OnKickHero() {
    GameController::ClosePopup(PopupType::LevelCutScene);
    // Both figures are still frozen in the middle of her blow. Releasing them lets it finish as he
    // flies off.
    SetFrozen(false);
    KickAway(kLowKick, kLowKickSeconds);
}

Routine CutSceneGirl::IAttackToBossGirl() {
    // The rest is scripted, and a move by the player would pull the hero out of it.
    THGamePlayScene::s_lockInput = true;
    Node& hero = _bluePlayer->Self();
    const TrackEntry run = _bluePlayer->PlayAnimation(ANIM_PLAYER_RUN);
    // A speed equal to the length makes one cycle last exactly a second: 0.8 seconds of animation
    // at speed 0.8.
    run.SetSpeed(run.Duration());
    Tween::MoveAnchoredX(hero, 160, 0.8f).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(1.5f);
    _bluePlayer->PlayAnimation(ANIM_PLAYER_WIN_2);
    co_await Seconds(0.5f);

    // He leaves the floor for the board, so that the jump can carry him out of the tower.
    hero.SetParent(*_game);
    Tween::Jump(hero, Landing().Position() + Vec2{2, -0.1f}, 3, 1, 1.2f);
    co_await Seconds(0.2f);
    // Both blows land in the air. The jump lasts 1.2 seconds, and the hits come 0.5 and 0.8
    // seconds into it.
    co_await Strike(ANIM_PLAYER_ATTACK);
    _girl->Perform(ANIM_BOSS_GIRL_HIT);
    co_await Strike(ANIM_PLAYER_ATTACK_2);
    // Must precede the next Perform, which is the first to use the worn animations.
    _girl->ShowWear();
    _girl->Perform(ANIM_BOSS_GIRL_HIT);
    co_await Seconds(2);

    _girl->Perform(ANIM_BOSS_GIRL_ATTACK);
    co_await Seconds(0.5f);
    _girl->Figure().timeScale = 0.5f;
    KickAway({-3, 3}, 0.375f);
}

Routine CutSceneGirl::Strike(const char* blow) {
    _bluePlayer->PlayAnimation(blow);
    co_await Seconds(0.3f);
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_SLASH);
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_BOSS_GIRL_HIT);
    FadeWhiteBG(0.05f);
}

// The flash rises and falls over twice the duration, 0.1 seconds for a blow, and does not hold up
// the caller.
void CutSceneGirl::FadeWhiteBG(float duration) {
    _fading->SetColor(kWhite);
    Sequence(this)
        .Append(Tween::Fade(_fading, 0.6f, duration))
        .Append(Tween::Fade(_fading, 0, duration));
}

Routine CutSceneGirl::ILoseAttack() {
    // In place of his death, which would fade him out before her kick.
    _bluePlayer->PlayAnimation(ANIM_PLAYER_FALL_1);
    _bluePlayer->SetPositionInSlot(Landing(), MoveType::DontMove);
    Tween::MoveAnchoredY(_bluePlayer->Self(), BluePlayer::kSeat.y, 1);
    co_await Seconds(1);
    co_await Seconds(kBlowShare * _girl->Perform(ANIM_BOSS_GIRL_ATTACK));
    KickAway(kLowKick, kLowKickSeconds);
}

void CutSceneGirl::KickAway(Vec2 apex, float seconds) {
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL_LANDING);
    if (!_bluePlayer->IsDead())
        AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL);
    // Recorded before the flight, since the level is replayed as soon as the flight ends.
    RecordSeen();
    _bluePlayer->Fall();
    const Vec2 from = _bluePlayer->Position();
    // The path ends two units beyond the left edge of the view, at the starting height. From {1,
    // 0}, a low kick peaks at {-1, 1.5}, and with the edge at -5 it ends at {-7, 0}.
    Tween::Path(_bluePlayer->Self(), {from + apex, {Camera::View().min.x - 2, from.y}}, seconds)
        .SetEase(Ease::InCubic)
        .OnComplete(GameController::ReplayLevel);
}

void CutSceneGirl::RecordSeen() {
    TowerModel::UpdatePlayLevelBossGirl(false);
    CutSceneController::isAttackLevelCutScene = false;
    TowerModel::UpdateShowCutSceneBossGirl(true);
    TowerModel::UpdateLevelShowKickBossGirl(TowerModel::levelPlaying);
}

} // namespace vex
