#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "game/config/Enums.h"

namespace vex {

class Rig;
class SkillButton;
class Unit;

/// The battle's skill buttons. A team skill freezes the battle under a banner, and is then spent
/// or, by a remote value, cools down. The hero's skill freezes nothing and always cools down.
class PanelSkill : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the skills of the army on the field. They wait for the battle's start.
    void Init();
    /// Whether this battle teaches the team skills. If so, the buttons wait for `ActiveTutorial`.
    bool IsTutorialDue() const;
    /// Switches the buttons on and points at a team skill, whose click unfreezes the battle.
    /// False when none is left to point at.
    bool ActiveTutorial();

    void SkillOnClick(const std::string& unitClass);
    void HeroSkillOnClick();

private:
    struct TeamSkill {
        UnitClass unitClass = UnitClass::Null;
        Handle<SkillButton> button;
        /// The banner's animation, and the sound with which the troops then act.
        std::string animation;
        Sound sound;
        /// Seconds until it expires, the troops' pose aside; 0 for one that does not last.
        float time = 0;

        void Describe(Fields& fields);
    };

    void OnCreated() override;
    void OnEliminateUnit(Unit* unit);
    void OnEndBattle();
    void SetInterableSkillsBtn(bool isActive);
    void EndTutorial();
    void PlayScreenSkill(const TeamSkill& skill);
    void EndScreenSkill();
    Routine ICountTimeSkill(std::string unitClass, float time);

    /// In the order of their buttons.
    std::vector<TeamSkill> _teamSkills;
    Handle<SkillButton> _btnHeroSkill;
    Handle<Node> _panelRight;
    Handle<Node> _panelLeft;
    /// Active while a banner plays.
    Handle<Rig> _screenSkill;
    /// Active while the tutorial waits for its click.
    Handle<Node> _maskTutorial;
    Handle<Node> _handTutorial;
};

} // namespace vex
