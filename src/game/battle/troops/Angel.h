#pragma once

#include "game/battle/troops/RangedTroop.h"

namespace vex {

class Particles;

/// Fires notes from her harp, and with every third song heals the nearest ally.
class Angel : public RangedTroop {
public:
    void Describe(Fields& fields) override;
    void Stun(float duration) override;

private:
    void Attack() override;
    void LandAttack(const std::string& animation) override;
    void OnCompleteSkill() override;
    void OnStunOver() override;

    void PlayAttackEffect() const;
    void FireMusicNote(Unit& target) const;
    void Heal(Unit& ally);

    Template _objectMusicNoteBlue;
    Template _objectMusicNoteRed;
    Handle<Node> _shotPoint;
    Template _healingFX;
    Handle<Particles> _atkBlueFX;
    Handle<Particles> _atkRedFX;
};

} // namespace vex
