/*
 * Plays an enemy's part in a fight, driven by its state and by the animations that its figure
 * completes. BeHit starts IDie, which waits, marks the enemy dead and plays the fall.
 * OnAnimComplete then takes an attack back to idle, or switches the enemy off after a death
 * animation. Once the state is Die, Idle and Attack do nothing.
 */
#include "game/tower/occupants/RedEnemy.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/config/StringExtensions.h"
#include "game/tower/Feedback.h"

namespace vex {
namespace {

using namespace GameConstant;

/// How an enemy goes down: the animation starts anew at each blow, with a pause after each.
struct Fall {
    const char* animation;
    int blows = 1;
    float pause = 0;
};

// The animation depends on boss or attack 9, the rhythm on the attack. A boss hit by attack 5
// plays ANIM_ENEMY_DEAD_2 twice with 0.3 seconds after each; a minion hit by attack 9 plays it
// once with no pause.
Fall FallTo(const std::string& attack, bool boss) {
    const char* animation =
        boss || attack == ANIM_PLAYER_ATTACK_9 ? ANIM_ENEMY_DEAD_2 : ANIM_ENEMY_DEAD_1;
    if (attack == ANIM_PLAYER_ATTACK_5 || attack == ANIM_PLAYER_ATTACK_7 ||
        attack == ANIM_PLAYER_ATTACK_8 || attack == ANIM_PLAYER_ATTACK_10)
        return {animation, 2, 0.3f};
    if (attack == ANIM_PLAYER_ATTACK_6)
        return {animation, 2, 0.25f};
    if (boss && (attack == ANIM_PLAYER_ATTACK || attack == ANIM_PLAYER_ATTACK_2))
        return {animation, 1, 0.25f};
    return {animation};
}

} // namespace

VEX_COMPONENT(RedEnemy);

void RedEnemy::Describe(Fields& fields) {
    Target::Describe(fields);
    fields("figure", _figure);
    fields("effectBlood", _effectBlood);
}

void RedEnemy::Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) {
    Target::Init(config, textHealthColor, textPointLayer);
    TextPoint().text = StringExtensions::FormatBigNumber(Point(), ",");
    TextPoint().SetColor(textHealthColor);
    _isBoss = config.type.starts_with("boss-");
}

void RedEnemy::OnStarted() {
    Listen(_figure->onComplete, &RedEnemy::OnAnimComplete);
    // So that a floor of them does not breathe as one.
    const TrackEntry idle = _figure->Current();
    // A random value of 0.25 on a two-second loop starts it half a second in.
    idle.SetTime(Random::Looks().Value() * idle.Duration());
}

void RedEnemy::Fade(float endValue, float duration) {
    Target::Fade(endValue, duration);
    Tween::Fade(_figure, endValue, duration);
}

void RedEnemy::Idle() {
    if (IsDie())
        return;
    _state = State::Idle;
    _figure->Play(_figure->StartingAnimation(), true);
}

void RedEnemy::Attack() {
    if (IsDie())
        return;
    _state = State::Attacking;
    _figure->Play(AttackAnimation());
    AudioManager::Instance().Play(AUDIO_SLASH_DOWN);
}

const char* RedEnemy::AttackAnimation() const {
    return _isBoss ? ANIM_ENEMY_ATTACK_2 : ANIM_ENEMY_ATTACK_1;
}

void RedEnemy::BeHit(const std::string& animAttack) {
    StartRoutine(IDie(animAttack));
}

// The name is taken by value because the coroutine resumes after BeHit has returned, when a
// reference to the caller's string could dangle.
Routine RedEnemy::IDie(std::string animAttack) {
    co_await Seconds(0.25f);
    // The state changes a quarter of a second after the hit. Until then IsDie is false, and Idle
    // and Attack still take effect.
    _state = State::Die;
    const Fall fall = FallTo(animAttack, _isBoss);
    for (int blow = 0; blow < fall.blows; ++blow) {
        _figure->Play(fall.animation);
        co_await Seconds(fall.pause);
    }
    // This comes after the last pause too: two blows with 0.3 seconds each bring the cry and the
    // blood 0.85 seconds after the hit.
    Feedback::PlayCry();
    PlayAnimBloodEffect();
    ShowPoint(false);
}

void RedEnemy::PlayAnimBloodEffect() {
    Feedback::Restart(*_effectBlood);
}

void RedEnemy::SetSkin(const std::string& name) {
    _figure->SetSkin(name);
}

void RedEnemy::Win() {
    _state = State::Idle;
    _figure->Play(ANIM_ENEMY_WIN, true);
}

void RedEnemy::OnAnimComplete(const TrackEntry& entry) {
    // Asks the virtual method, so a subclass that overrides its attack animation still returns to
    // idle after it.
    if (entry.Name() == AttackAnimation())
        Idle();
    else if (entry.Name() == ANIM_ENEMY_DEAD_1 || entry.Name() == ANIM_ENEMY_DEAD_2)
        SetActive(false);
}

} // namespace vex
