/*
 * Alternates between notes at an enemy and, on the strong attack of the cycle, a heal for an ally.
 * Attack starts the animation, and LandAttack acts at its decisive moment. The harp's effect plays
 * at the start of an ordinary song but at the end of a strong one.
 */
#include "game/battle/troops/Angel.h"

#include "engine/animation/Particles.h"
#include "game/battle/BattleField.h"
#include "game/battle/projectiles/MusicNote.h"
#include "game/battle/unit/Stance.h"
#include "game/config/GameConstant.h"

namespace vex {

VEX_COMPONENT(Angel);

void Angel::Describe(Fields& fields) {
    RangedTroop::Describe(fields);
    fields("objectMusicNoteBlue", _objectMusicNoteBlue);
    fields("objectMusicNoteRed", _objectMusicNoteRed);
    fields("shotPoint", _shotPoint);
    fields("healingFX", _healingFX);
    fields("atkBlueFX", _atkBlueFX);
    fields("atkRedFX", _atkRedFX);
}

void Angel::Stun(float duration) {
    _animIdle = "idle_2";
    RangedTroop::Stun(duration);
}

// Drops an ally as target before the base class carries on, so that she does not resume her attack
// on her own side.
void Angel::OnStunOver() {
    // Stunned just after a heal, she still faces her ally.
    if (_target.GetTeam() == _team)
        _target = {};
    RangedTroop::OnStunOver();
}

void Angel::Attack() {
    AttackInCycle(GameConstant::ANIM_UNIT_SKILL);
    if (!IsStrongAttack())
        PlayAttackEffect();
}

void Angel::LandAttack(const std::string&) {
    PlaySoundAttack();
    if (IsStrongAttack()) {
        if (Unit* ally = BattleField::Instance->FindAllyTarget(*this))
            Heal(*ally);
    } else if (Unit* target = RenewTarget()) {
        // Reached only with a target from RenewTarget; without one the song sounds but no note
        // flies.
        FireMusicNote(*target);
    }
}

void Angel::OnCompleteSkill() {
    PlayAttackEffect();
    RangedTroop::OnCompleteSkill();
}

void Angel::PlayAttackEffect() const {
    (_team == Team::Player ? _atkBlueFX : _atkRedFX)->Play();
}

void Angel::FireMusicNote(Unit& target) const {
    const Template& note = _team == Team::Player ? _objectMusicNoteBlue : _objectMusicNoteRed;
    note.InstantiateAt<MusicNote>(_shotPoint->Position()).Fire(target, _damage);
}

void Angel::Heal(Unit& ally) {
    // Makes the ally her target for now, which is what OnStunOver has to undo.
    _target = &ally;
    _healingFX.Instantiate(ally.GetStance().Self());
    ally.GetHealed(_damage);
}

} // namespace vex
