#include "engine/animation/Rig.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/tower/Feedback.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {

using namespace GameConstant;

void RedEnemy::CutAttackTapBattle() {
    _figure->Play(ANIM_ENEMY_ATTACK_2);
    After(0.66f, [this] { _figure->timeScale = 0; });
}

void RedEnemy::AttackTapBattle() {
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_SLASH);
    _figure->Play(ANIM_ENEMY_ATTACK_2);
}

void RedEnemy::HitTapBattle() {
    AudioManager::Instance().Play(AUDIO_TAP_BATTLE_HIT);
    _blood.Stop();
    _blood = After(0.2f, [this] { PlayAnimBloodEffect(); });
}

Routine RedEnemy::LoopAttackInCutScene() {
    AudioManager& audio = AudioManager::Instance();
    Attack();
    co_await Seconds(1);
    PlayAnimBloodEffect();
    Feedback::PlayCry();
    audio.VolumeSound(AUDIO_ARENA_BOSS_LAUGH, 0.6f);
    audio.Play(AUDIO_ARENA_BOSS_LAUGH);
    for (int taunt = 0; taunt < 2; ++taunt) {
        _figure->Play(ANIM_ENEMY_FIGHT);
        co_await Seconds(1);
    }
    Attack();
    co_await Seconds(1);
    Attack();
}

void RedEnemy::DieCutScene() {
    AudioManager::Instance().Play(AUDIO_ARENA_BOSS_DEATH);
    After(0.25f, [this] {
        _state = State::Die;
        _figure->Play(ANIM_ENEMY_DEAD_2);
        PlayAnimBloodEffect();
        ShowPoint(false);
    });
}

} // namespace vex
