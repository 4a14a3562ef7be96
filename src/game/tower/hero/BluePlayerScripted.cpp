/*
 * Plays the hero's scripted scenes, mostly as coroutines that start an animation, tween or sound
 * and then wait a fixed number of seconds for it to play out. The waits are not tied to the end of
 * what they wait for, so a duration and the wait after it have to change together. The duel is
 * assembled from smaller routines, which look up the same opponent and move the same hero one
 * after another.
 */
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/Feedback.h"
#include "game/tower/Power.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/board/Slot.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {
namespace {

using namespace GameConstant;

void PlaySound(const char* name) {
    AudioManager::Instance().Play(name);
}

} // namespace

void BluePlayer::Fall() {
    PlayAnimation(ANIM_PLAYER_FALL_2, true).SetMixDuration(0);
}

void BluePlayer::StandUp() {
    PlayAnimation(ANIM_PLAYER_FALL_3);
    // Only schedules the sound, so the call returns at once; a caller that wants to hear the hero
    // rise has to wait itself.
    After(1, [] { PlaySound(AUDIO_CUT_SCENE_FALL_GETUP); });
}

void BluePlayer::FallCutScene(Node& target) {
    _state = State::Die;
    PlayAnimation(ANIM_PLAYER_FALL_1);
    Self().SetParent(target);
    Tween::MoveAnchoredY(Self(), -4000, 8).SetEase(Ease::Linear);
}

Routine BluePlayer::RunTo(float worldX) {
    const float seconds = std::abs(worldX - Position().x) / _moveSpeed;
    // A hero already in place has no distance to cover, and the division below would be by zero.
    // Only the short pause at the end remains.
    if (seconds > 0) {
        const TrackEntry run = PlayAnimation(ANIM_PLAYER_RUN);
        // Stretches one run of the clip over the whole way: 6 units at a speed of 4 take 1.5 s, so
        // a 0.6 s clip plays at 0.4.
        run.SetSpeed(run.Duration() / seconds);
        Tween::MoveX(Self(), worldX, seconds);
    }
    co_await Seconds(seconds + 0.15f);
}

Routine BluePlayer::AttackCutScene() {
    _state = State::Attacking;
    RedEnemy& enemy = Opponent();
    enemy.AttackCutScene();
    co_await SlashCutScene(ANIM_PLAYER_ATTACK);
    co_await KnockDownAndReturn();
    for (const char* blow : {ANIM_PLAYER_ATTACK, ANIM_PLAYER_ATTACK_2, ANIM_PLAYER_ATTACK})
        co_await SlashCutScene(blow);

    // The powers are compared only after the last blow. The enemy's reference was taken at the
    // start, so it still serves once the target has been given up.
    if (Power::Beats(_health, enemy.Point())) {
        _health = Power::Gain(_health, enemy.Point(), "+");
        RemoveTarget();
        OnPassTarget();
        AnimTextHealth();
        enemy.DieCutScene();
    }
    co_await Seconds(0.25f);
    PlaySound(AUDIO_YES);
}

Routine BluePlayer::SlashCutScene(const char* blow) {
    PlayAnimation(blow);
    PlaySound(AUDIO_CUT_SCENE_SLASH);
    PlaySound(AUDIO_SLASH_DOWN);
    Opponent().BloodCutScene();
    co_await Seconds(0.5f);
}

Routine BluePlayer::KnockDownAndReturn() {
    // Remembered before the blow throws the hero to 0, since the run back has to end here.
    const float stand = Self().AnchoredPosition().x;
    PlayAnimation(ANIM_PLAYER_HIT);
    PlaySound(AUDIO_CUT_SCENE_FALL_LANDING);
    Feedback::Restart(*_effectBlood);
    // Delay and slide together fill the 0.4 s waited below.
    Tween::MoveAnchoredX(Self(), 0, 0.2f).SetDelay(0.2f);
    co_await Seconds(0.4f);
    PlayAnimation(ANIM_PLAYER_FALL_1);
    co_await Seconds(0.2f);
    StandUp();
    // Covers the sound that StandUp sets off after one second, before the run replaces the
    // animation.
    co_await Seconds(2);
    PlayAnimation(ANIM_PLAYER_RUN).SetSpeed(2);
    Tween::MoveAnchoredX(Self(), stand, 0.4f).SetEase(Ease::Linear);
    co_await Seconds(0.4f);
}

Routine BluePlayer::IAutoCutSceneGirl(Callback nextCastle) {
    constexpr float jumpSeconds = 0.85f;
    // The scrolls on the way open the input, but this walk is not to be interrupted.
    _state = State::Moving;
    co_await Seconds(1);
    const FloorNode& lookout = *EnemyPool::redCastles.back()->floorNodes.back();
    // From here on, positions are relative to the last slot of the last floor in the last red
    // castle. Both lists must have an entry.
    Self().SetParent(lookout.GetSlot(FloorNode::nSlots - 1).Self());
    PlayAnimation(ANIM_PLAYER_WIN_2);
    co_await Seconds(0.25f);

    PlaySound(AUDIO_CUT_SCENE_JUMP);
    // Lands 280 units to the left of the seat; the run after it covers the rest.
    Tween::JumpLocal(Self(), kSeat - Vec2{280, 0}, 450, 1, jumpSeconds);
    co_await Seconds(jumpSeconds);
    PlaySound(AUDIO_CUT_SCENE_FALL_LANDING);
    PlayAnimation(ANIM_PLAYER_RUN);
    Tween::MoveAnchoredX(Self(), kSeat.x, 0.5f);
    // Called as the last run begins, not when the scene is over; it may be empty.
    if (nextCastle)
        nextCastle();
    co_await Seconds(1.5f);

    OnPassTarget();
    TowerModel::UpdatePlayLevelBossGirl(true);
    TowerModel::UpdateCurrentSkinBossGirl(TowerModel::GetSkinBossGirlInCutScene());
}

} // namespace vex
