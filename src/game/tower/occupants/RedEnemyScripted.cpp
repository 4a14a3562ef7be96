/*
 * Staged moves for a boss, timed by delays instead of the fight's own flow. Its blood timer is
 * shared through _blood, and each method that sets or outdates that timer stops it first, so an
 * older delay cannot disturb a newer effect.
 */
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
    // A second hit within 0.2 seconds cancels the first one's blood, so quick taps give a single
    // burst after the last.
    _blood.Stop();
    _blood = After(0.2f, [this] { PlayAnimBloodEffect(); });
}

void RedEnemy::AttackCutScene() {
    StartRoutine(LoopAttackInCutScene(5));
}

Routine RedEnemy::LoopAttackInCutScene(int loop) {
    AudioManager& audio = AudioManager::Instance();
    bool hasBled = false;
    bool hasLaughed = false;
    // With a loop of 5, left runs from 4 to 0: attack, taunt with the blood and the laugh, taunt,
    // attack, attack. With 2 it attacks twice, bleeds at the first and never laughs.
    for (int left = loop - 1; left >= 0; --left) {
        const bool taunts = left == 2 || left == 3;
        _figure->Play(taunts ? ANIM_ENEMY_FIGHT : ANIM_ENEMY_ATTACK_2);
        if (left % 2 == 1 && !std::exchange(hasBled, true)) {
            PlayAnimBloodEffect();
            Feedback::PlayCry();
        }
        if (!taunts) {
            audio.Play(AUDIO_SLASH_DOWN);
        } else if (!std::exchange(hasLaughed, true)) {
            audio.VolumeSound(AUDIO_ARENA_BOSS_LAUGH, 0.6f);
            audio.Play(AUDIO_ARENA_BOSS_LAUGH);
        }
        co_await Seconds(1);
    }
}

void RedEnemy::BloodCutScene() {
    PlayAnimBloodEffect();
    _blood.Stop();
    _blood = After(0.5f, [this] { _effectBlood->SetActive(false); });
}

void RedEnemy::DieCutScene() {
    AudioManager::Instance().Play(AUDIO_ARENA_BOSS_DEATH);
    // Drops a hide still pending from BloodCutScene, which could otherwise cut short the blood
    // started below.
    _blood.Stop();
    After(0.25f, [this] {
        _state = State::Die;
        _figure->Play(ANIM_ENEMY_DEAD_2);
        PlayAnimBloodEffect();
        ShowPoint(false);
    });
}

} // namespace vex
