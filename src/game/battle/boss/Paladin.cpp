/*
 * Carries out the Paladin's two special attacks as timed routines. Each plays its sound,
 * interrupts what he is doing, creates an effect in front of him and calls `Action` when it is
 * over. The wave is armed at once, the explosion only after a warning.
 */
#include "game/battle/boss/Paladin.h"

#include "engine/audio/Audio.h"
#include "game/battle/boss/BossStrike.h"
#include "game/common/CameraShake.h"

namespace vex {

namespace {

constexpr float kEffectDistance = 1.5f;
constexpr float kWaveShake = 1.5f;
constexpr float kWaveShakeSeconds = 0.1f;
constexpr float kWarningSeconds = 1;
constexpr float kRecoverySeconds = 0.2f;

} // namespace

VEX_COMPONENT(Paladin);

void Paladin::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("paladinSkillFX", _paladinSkillFX);
    fields("paladinUltSkillFX", _paladinUltSkillFX);
    fields("audioSkill", _audioSkill);
    fields("audioUltSkill", _audioUltSkill);
    fields("audioUltSkillExplosion", _audioUltSkillExplosion);
}

void Paladin::BaseSkill() {
    Audio::PlayOneShot(_audioSkill);
    Interrupt();
    StartRoutine(IESkill());
}

void Paladin::SuperAttackSkill() {
    Audio::PlayOneShot(_audioUltSkill);
    Interrupt();
    StartRoutine(IEUltExplosionSkill());
}

Routine Paladin::IESkill() {
    CameraShake::Instance()->ShakeCamera(kWaveShake, kWaveShakeSeconds);
    // `Init` follows creation directly, so the wave can hurt from its first moment.
    CreateInFront(_paladinSkillFX).Init(*this, StrongDamage());
    co_await Seconds(kRecoverySeconds);
    Action();
}

Routine Paladin::IEUltExplosionSkill() {
    // Weaker for the warning than for the blast: with the default shake of 4, this one is 3 and
    // the later one 5.
    ShakeCamera(-1);
    // Kept as a handle because it is used again after the wait.
    const Handle<BossStrike> explosion = &CreateInFront(_paladinUltSkillFX);
    co_await Seconds(kWarningSeconds);
    // The damage is worked out after the warning, so wounds that he takes during that second
    // already strengthen it.
    explosion->Init(*this, UltimateDamage());
    ShakeCamera(1);
    Audio::PlayOneShot(_audioUltSkillExplosion);
    co_await Seconds(kRecoverySeconds);
    Action();
}

BossStrike& Paladin::CreateInFront(const Template& effect) const {
    // With `Facing()` at -1, a Paladin at x 4 gets the effect at 2.5, and the scale below mirrors
    // it to match.
    auto& strike =
        effect.InstantiateAt<BossStrike>(Position() + Vec2(kEffectDistance * Facing(), 0));
    strike.Self().SetScale({Facing(), 1});
    return strike;
}

} // namespace vex
