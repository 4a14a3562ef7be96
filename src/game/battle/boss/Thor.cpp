/*
 * Carries out Thor's hammer throw and his thunderstorm. The throw is a chain of tweens that ends
 * in `CatchHammer`, the storm a routine that strikes random enemies one by one; both finish by
 * calling `Action`. `_hammer` links the throw to `Die`, which has to clear up a hammer still in
 * the air.
 */
#include "game/battle/boss/Thor.h"

#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/battle/boss/BossStrike.h"

namespace vex {

namespace {

/// How far from the centre line the hammer turns, wherever he stands.
constexpr float kHammerReach = 9;
constexpr float kHammerFlightSeconds = 0.6f;
constexpr float kCatchSeconds = 0.1f;
constexpr int kMostStrikes = 6;
constexpr float kLongestStrikeWait = 0.15f;

} // namespace

VEX_COMPONENT(Thor);

void Thor::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("thorHammer", _thorHammer);
    fields("thorThunderExplode", _thorThunderExplode);
    fields("throwHammerPos", _throwHammerPos);
    fields("audioAttackThrowAway", _audioAttackThrowAway);
    fields("audioAttackTakeBack", _audioAttackTakeBack);
    fields("audioSkillThunderHammer", _audioSkillThunderHammer);
}

void Thor::Die() {
    // Death can come in mid-flight, before `CatchHammer` has removed the hammer.
    if (_hammer)
        _hammer->Destroy();
    Boss::Die();
}

void Thor::ThrowHammer() {
    Audio::PlayOneShot(_audioAttackThrowAway);
    const Vec2 hand = _throwHammerPos->Position();
    _hammer = &_thorHammer.InstantiateAt(hand, &Self());
    // Armed once for the whole flight, so the damage stays as it was at the throw, even if he is
    // wounded meanwhile.
    _hammer->Require<BossStrike>().Init(*this, StrongDamage());
    _skeleton->Play("attack_2_2", true);

    const Vec2 turn{kHammerReach * Facing(), 0};
    // The targets are read while the sequence is built, so the hammer returns to where he stood at
    // the throw. The flight takes 0.6 seconds out, 0.6 back and 0.1 into the hand, 1.3 in all.
    _tweener =
        Sequence(this)
            .Append(Tween::Move(_hammer, turn, kHammerFlightSeconds).SetEase(Ease::OutQuint))
            .AppendCallback([this] { Audio::PlayOneShot(_audioAttackTakeBack); })
            .Append(Tween::Move(_hammer, Position(), kHammerFlightSeconds).SetEase(Ease::InBack))
            .Append(Tween::Move(_hammer, hand, kCatchSeconds))
            .OnComplete([this] { CatchHammer(); });
}

void Thor::CatchHammer() {
    _skeleton->Play("attack_2_3");
    _hammer->Destroy();
    Action();
}

void Thor::SuperAttackThunder() {
    Audio::PlayOneShot(_audioSkillThunderHammer);
    Interrupt();
    StartRoutine(CalEnemiesToDamage());
}

Routine Thor::CalEnemiesToDamage() {
    // A copy of its own, from which victims can be erased without changing the field. As each is
    // drawn once, three enemies get three strikes and ten get six.
    UnitList candidates = BattleField::Instance->GetEnemiesOf(*this);
    for (int strikes = 0; strikes < kMostStrikes && !candidates.empty(); ++strikes) {
        ShakeCamera();
        const auto drawn = candidates.begin() + Random::Range(0, Count(candidates));
        // The victim may leave the field during the wait below, hence a handle that is tested
        // afterwards. It is taken before `erase`, which invalidates `drawn`.
        const Handle<Unit> victim = *drawn;
        candidates.erase(drawn);
        co_await Seconds(Random::Range(0.0f, kLongestStrikeWait));
        // A victim lost in the meantime still uses up one of the six strikes.
        if (victim)
            _thorThunderExplode.Instantiate<BossStrike>(victim->Self())
                .Init(*this, UltimateDamage());
    }
    // Reached even without enemies, so that the attack still ends.
    Action();
}

} // namespace vex
