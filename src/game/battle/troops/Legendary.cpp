/*
 * Swaps the hit of a strong attack for the subclass's Skill. Attack starts the animation and its
 * aura, LandAttack calls Skill, and OnAnimationComplete ends both. An interruption clears the aura
 * too.
 */
#include "game/battle/troops/Legendary.h"

#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "game/battle/BattleField.h"

namespace vex {

void Legendary::Describe(Fields& fields) {
    Troop::Describe(fields);
    fields("animSkill", _animSkill);
    fields("animAura", _animAura);
    fields("skillDamageRatio", _skillDamageRatio);
}

int Legendary::SkillDamage() const {
    // Rounds toward zero: a damage of 25 at a ratio of 0.5 gives 12.
    return Truncate(_skillDamageRatio * static_cast<float>(_damage));
}

void Legendary::Dress() {
    // The enemy's rig wears red under the blue skins' names.
    if (_team == Team::Player) {
        Troop::Dress();
    } else if (BattleField::Instance->Mode() == GameMode::Boss) {
        _skeleton->SetSkin("blue_1");
    } else {
        WearSkinLine(SkinType::Default);
        _skeleton->SetSkin("blue_" + std::to_string(_level));
    }
}

void Legendary::Attack() {
    AttackInCycle(_animSkill);
    // The aura has a track of its own beside the attack, so it must be cleared separately.
    if (IsStrongAttack())
        _skeleton->Play(_animAura, true, kOverlayTrack);
}

void Legendary::LandAttack(const std::string& animation) {
    if (!IsStrongAttack()) {
        Troop::LandAttack(animation);
        return;
    }
    PlaySoundAttack();
    PlaySoundSkill();
    Skill();
}

void Legendary::OnAnimationComplete(const TrackEntry& entry) {
    // The special animation is finished here and does not reach Troop; other animations are left
    // to it.
    if (entry.Name() != _animSkill) {
        Troop::OnAnimationComplete(entry);
        return;
    }
    _skeleton->ClearTrack(kOverlayTrack);
    OnCompleteAttack();
}

void Legendary::Interrupt() {
    _skeleton->ClearTrack(kOverlayTrack);
    Troop::Interrupt();
}

} // namespace vex
