#pragma once

#include "engine/audio/Sound.h"
#include "game/battle/unit/Unit.h"

namespace vex {

/// What the fifteen troop classes share: the moment at which an attack lands, and the count that
/// makes every third attack of some classes a special one.
class Troop : public Unit {
public:
    void Describe(Fields& fields) override;
    void Die() override;

protected:
    /// The track whose loop is laid over the body's animation: a glowing weapon, an aura.
    static constexpr int kOverlayTrack = 1;

    /// At the "attack" event of that animation. By default it hits the target, with a sound.
    virtual void LandAttack(const std::string& animation);

    void CountAttack() { ++_nAttacks; }
    /// Whether the attack counted last is a third one.
    bool IsStrongAttack() const { return _nAttacks % 3 == 0; }
    /// Counts an attack and starts it: `special` for every third, else an ordinary one.
    void AttackInCycle(std::string_view special);
    void PlaySoundSkill() const;
    /// Lights up its weapon after a team skill, until the skill's cooldown completes.
    void ShowWeapon();

private:
    void HandleAnimationEvent(const TrackEntry& entry, const std::string& event) final;

    Sound _audioAttackSkill;
    Sound _audioDie;
    int _nAttacks = 0;
};

} // namespace vex
