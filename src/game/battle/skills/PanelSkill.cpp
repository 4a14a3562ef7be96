/*
 * Init puts the buttons of the army's team skills, and that of the hero, into two panels, where
 * they stay off until the battle starts or the tutorial switches them on. A click on a team skill
 * gives the order to GameController, starts the timer of a lasting skill, cools down or spends the
 * button, and then freezes the battle under a banner. The end of the banner unfreezes it. Tutorial
 * and banner each use their active node as the mark that there is a freeze to lift, so ending
 * either one twice does nothing more.
 */
#include "game/battle/skills/PanelSkill.h"

#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "game/battle/BattleField.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/heroes/Hero.h"
#include "game/battle/skills/SkillButton.h"
#include "game/common/AudioManager.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"

#include <algorithm>

namespace vex {

namespace {

constexpr int kFirstLevelWithSkills = 2;
constexpr int kRightButtons = 3;
constexpr float kTeamCooldown = 10;
/// A lasting skill sets in only after the troops' pose, which is allowed for.
constexpr float kPoseSeconds = 1.5f;
constexpr float kUsedAlpha = 0.3f;

/// What counts is the highest level ever reached with the class, not the one on the field.
bool HasTeamSkill(UnitClass unitClass) {
    return BattleField::Instance->playerFormation->Stats().TroopStats().contains(unitClass) &&
           MainModel::unitsUnlocked.Get(ToString(unitClass)) >=
               MainModel::troopSkillConfig.GetLevelUnlock(unitClass);
}

const HeroConfig& ChosenHero() {
    return MainModel::heroConfig.GetHero(MainModel::heroData);
}

// None is ruled out first, so that the config is not asked for a hero who was not chosen.
bool HasHeroSkill() {
    return MainModel::heroData != HeroClass::None &&
           Hero::UnlockedLevel(MainModel::heroData) >= ChosenHero().levelHeroUnlockSkill;
}

} // namespace

VEX_COMPONENT(PanelSkill);

void PanelSkill::TeamSkill::Describe(Fields& fields) {
    fields("unitClass", unitClass);
    fields("button", button);
    fields("animation", animation);
    fields("sound", sound);
    fields("time", time);
}

void PanelSkill::Describe(Fields& fields) {
    fields("teamSkills", _teamSkills);
    fields("btnHeroSkill", _btnHeroSkill);
    fields("panelRight", _panelRight);
    fields("panelLeft", _panelLeft);
    fields("screenSkill", _screenSkill);
    fields("maskTutorial", _maskTutorial);
    fields("handTutorial", _handTutorial);
    fields.Handler("SkillOnClick", this, &PanelSkill::SkillOnClick);
    fields.Handler("HeroSkillOnClick", this, &PanelSkill::HeroSkillOnClick);
}

void PanelSkill::OnCreated() {
    Listen(GameController::onStartBattle, [this] { SetInterableSkillsBtn(!IsTutorialDue()); });
    Listen(GameController::onEndBattle, &PanelSkill::OnEndBattle);
    Listen(GameController::onEliminateUnit, &PanelSkill::OnEliminateUnit);
    Listen(GameController::heroDead, [this] { _btnHeroSkill->Spend(); });
}

void PanelSkill::Init() {
    const bool isSimulator = BattleField::Instance->devMode == DevMode::Simulator;
    SetActive(isSimulator || MainModel::level >= kFirstLevelWithSkills);
    for (const TeamSkill& skill : _teamSkills) {
        // Counted afresh for each skill, as ShowIn moves a button into the panel: from an empty
        // right panel, five skills give three on the right and two on the left.
        const bool fitsRight = _panelRight->ChildCount() < kRightButtons;
        if (HasTeamSkill(skill.unitClass))
            skill.button->ShowIn(fitsRight ? *_panelRight : *_panelLeft);
    }
    if (!isSimulator && HasHeroSkill()) {
        _btnHeroSkill->Icon().sprite = ChosenHero().skillIcon;
        _btnHeroSkill->ShowIn(*_panelLeft);
    }
}

void PanelSkill::SetInterableSkillsBtn(bool isActive) {
    for (SkillButton* button : Self().GetAllInChildren<SkillButton>())
        button->SetInteractable(isActive);
}

// Has meaning only after Init, which fills the right panel first; a child there shows that the
// army has a team skill.
bool PanelSkill::IsTutorialDue() const {
    return MainModel::isFirstTimeShowSkill && MainModel::level >= kFirstLevelWithSkills &&
           _panelRight->ChildCount() > 0 && BattleField::Instance->devMode == DevMode::MainGame;
}

bool PanelSkill::ActiveTutorial() {
    // Done before the search, so that the buttons work even when the answer is false. The mask
    // then stays down, and EndTutorial will lift no freeze for the caller.
    SetInterableSkillsBtn(true);
    const auto first = std::ranges::find_if(
        _teamSkills, [](const TeamSkill& skill) { return skill.button->IsAvailable(); });
    if (first == _teamSkills.end())
        return false;
    _maskTutorial->SetActive(true);
    _handTutorial->SetParent(first->button->Self(), Keep::Local);
    _handTutorial->SetActive(true);
    // Lifts the team buttons above the mask: a mask of order 10 gives them 11, one without an
    // order gives 1.
    for (const TeamSkill& skill : _teamSkills)
        skill.button->Self().order = _maskTutorial->order.value_or(0) + 1;
    return true;
}

void PanelSkill::EndTutorial() {
    if (!_maskTutorial->ActiveSelf())
        return;
    _maskTutorial->SetActive(false);
    _handTutorial->SetActive(false);
    for (const TeamSkill& skill : _teamSkills)
        skill.button->Self().order.reset();
    GameController::UnFreezeBattle();
}

void PanelSkill::SkillOnClick(const std::string& unitClass) {
    // Comes before the freeze test, which would otherwise turn away the very click that the
    // tutorial waits for.
    EndTutorial();
    const auto skill = std::ranges::find_if(
        _teamSkills, [&](const TeamSkill& one) { return ToString(one.unitClass) == unitClass; });
    if (BattleField::isFreeze || skill == _teamSkills.end())
        return;

    GameController::DoSkillTeamate(unitClass);
    skill->button->Icon().SetAlpha(kUsedAlpha);
    // A skill of 8 seconds gets a timer of 9.5, the pose included.
    if (skill->time > 0)
        StartRoutine(ICountTimeSkill(unitClass, skill->time + kPoseSeconds));
    if (MainModel::remoteConfigValue.setTimingSkills)
        skill->button->CoolDown(kTeamCooldown,
                                [unitClass] { GameController::CooldownSkillComplete(unitClass); });
    else
        skill->button->Spend();
    PlayScreenSkill(*skill);
}

void PanelSkill::PlayScreenSkill(const TeamSkill& skill) {
    _screenSkill->SetActive(true);
    _screenSkill->Play(skill.animation).OnComplete([this, sound = skill.sound] {
        EndScreenSkill();
        Audio::PlayOneShot(sound);
    });
    GameController::FreezeBattle();
    AudioManager::Instance().Play("skill-intro");
}

void PanelSkill::EndScreenSkill() {
    // OnEndBattle calls this with or without a banner; without one the panel has no freeze to
    // lift.
    if (!_screenSkill->Self().ActiveSelf())
        return;
    _screenSkill->SetActive(false);
    GameController::UnFreezeBattle();
}

// Takes the name by value, as the routine outlives the click. Frozen frames do not count, so
// banners cost the skill no time.
Routine PanelSkill::ICountTimeSkill(std::string unitClass, float time) {
    while (time > 0) {
        co_await NextFrame();
        if (!BattleField::isFreeze)
            time -= Time::Delta();
    }
    GameController::ExpireSkillTeamate(unitClass);
}

void PanelSkill::HeroSkillOnClick() {
    GameController::UseSkillHero();
    _btnHeroSkill->CoolDown(ChosenHero().skillCooldown);
}

// Asks the field, not the fallen unit's team: the button is spent once the player has none of the
// class left, which also ends a running cooldown.
void PanelSkill::OnEliminateUnit(Unit* unit) {
    const auto skill = std::ranges::find(_teamSkills, unit->GetUnitClass(), &TeamSkill::unitClass);
    if (skill != _teamSkills.end() &&
        !BattleField::Instance->CheckPlayerUnitContain(skill->unitClass))
        skill->button->Spend();
}

void PanelSkill::OnEndBattle() {
    // Some blows land in a freeze. The panel goes with the battle, and could not end it later.
    EndTutorial();
    EndScreenSkill();
}

} // namespace vex
