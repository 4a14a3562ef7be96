/*
 * Routes the rig's attack event to `LandAttack`, which subclasses replace, and keeps the count
 * behind their special attacks.
 */
#include "game/battle/troops/Troop.h"

#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

constexpr char kWeapon[] = "weapon";

} // namespace

void Troop::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields("audioAttackSkill", _audioAttackSkill);
    fields("audioDie", _audioDie);
}

void Troop::Die() {
    // A second call must not repeat the death sound.
    if (IsDead())
        return;
    // The overlay loops on a track of its own, so the death animation would not replace it.
    _skeleton->ClearTrack(kOverlayTrack);
    Audio::PlayOneShot(_audioDie);
    Unit::Die();
}

void Troop::HandleAnimationEvent(const TrackEntry& entry, const std::string& event) {
    if (event == GameConstant::EVENT_ANIM_ATTACK)
        LandAttack(entry.Name());
}

void Troop::LandAttack(const std::string&) {
    PlaySoundAttack();
    HitTarget();
}

void Troop::AttackInCycle(std::string_view special) {
    // Count before asking: at 0 `IsStrongAttack` is already true, so the first attack would be
    // special instead of the third.
    CountAttack();
    if (!IsStrongAttack()) {
        Unit::Attack();
        return;
    }
    _state = UnitState::Attack;
    _skeleton->Play(special);
}

void Troop::PlaySoundSkill() const {
    Audio::PlayOneShot(_audioAttackSkill);
}

void Troop::ShowWeapon() {
    if (_skeleton->Data().HasAnimation(kWeapon))
        _skeleton->Play(kWeapon, true, kOverlayTrack);
}

} // namespace vex
