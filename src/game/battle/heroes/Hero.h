#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "game/battle/unit/Unit.h"

namespace vex {

struct HeroConfig;

/// The player's one hero, whose numbers come from his configuration and his unlocked level.
///
/// Every hero attacks and casts alike: an animation starts, and after a wind-up `Hit` or `Skill`
/// takes effect. An "attack" event of the animation is a further hit.
class Hero : public Unit {
public:
    /// 1 for a hero who is not unlocked.
    static int UnlockedLevel(HeroClass heroClass);
    /// Creates that hero under `parent`, and adds him to the player's side of the field.
    static Hero& Enlist(HeroClass heroClass, Vec2 position, Node& parent);

    void Describe(Fields& fields) override;
    /// Takes his numbers, in place of `Init`. He is of level 0 and row 0, so most enemies pass
    /// him over.
    void InitFromConfig();
    /// Scales his damage and his health, but not his full health, by these percentages.
    void Retry(int damage, int hp);
    void Die() override;
    /// Drops all else for the skill. Whatever interrupts its wind-up loses it.
    virtual void UseSkill();
    bool IsUsingSkill() const { return _skillRoutine.IsRunning(); }

protected:
    virtual void Hit() { HitTarget(); }
    /// The hit of an "attack" event.
    virtual void HitOnEvent(const std::string& /*animation*/) { Hit(); }
    virtual void Skill() {}

    /// His damage times the configuration's skill ratio.
    int SkillDamage() const;
    /// A copy of `_skill` beside him in the tree.
    Node& CreateSkill(Vec2 position) const;

    void OnCreated() override;
    void OnCompleteAttack() override;
    void OnAnimationComplete(const TrackEntry& entry) override;

    /// What the skill calls up.
    Template _skill;
    /// A `Skill` that takes time puts its own routine here.
    RoutineHandle _skillRoutine;

private:
    void Dress() override {}
    void DoSkillTeamate(const std::string&) override {}
    void CooldownSkillComplete(const std::string&) override {}
    bool IsTargetInRange(Vec2 direction) override;
    void Attack() override;
    void HandleAnimationEvent(const TrackEntry& entry, const std::string& event) override;

    Routine WindUp(float seconds);
    Routine IDelayAttack();
    Routine ISkill();

    HeroClass _heroClass = HeroClass::None;
    /// The wind-ups, in seconds.
    float _hitDelay = 0;
    float _skillDelay = 0;
    /// His wind-ups neither begin nor end in a freeze and go by his animation speed, and he does
    /// not start his skill anew during one.
    bool _followsAnimation = false;
    std::string _animSkill;
    Sound _audioSkill;
    const HeroConfig* _config = nullptr;
};

} // namespace vex
