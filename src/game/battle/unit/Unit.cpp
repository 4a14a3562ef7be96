// A unit's life, its looks and its answers to the battle's events.
#include "game/battle/unit/Unit.h"

#include "engine/animation/Rig.h"
#include "game/battle/BattleField.h"
#include "game/battle/unit/UnitView.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"

#include <fmt/core.h>

namespace vex {

VEX_COMPONENT(Unit);

void Unit::Describe(Fields& fields) {
    fields("attackRangeMax", _attackRangeMax);
    fields("speed", _speed);
    fields("attackDelay", _attackDelay);
    fields("unitClass", _unitClass);
    fields("attackNames", _attackNames);
    fields("animIdle", _animIdle);
    fields("animMove", _animMove);
    fields("animDie", _animDie);
}

void Unit::OnCreated() {
    // The view comes first, because the rig is taken from it and the first two listeners hang on
    // that rig.
    _view = &Self().Require<UnitView>();
    _skeleton = &_view->Skeleton();
    Listen(_skeleton->onComplete, &Unit::OnAnimationComplete);
    Listen(_skeleton->onEvent, &Unit::HandleAnimationEvent);

    Listen(GameController::onStartBattle, &Unit::OnReady);
    Listen(GameController::onEndBattle, &Unit::OnEnd);
    Listen(GameController::onFreezeBattle, &Unit::Freeze);
    Listen(GameController::onUnFreezeBattle, &Unit::UnFreeze);
    Listen(GameController::onDoSkillTeamate, &Unit::DoSkillTeamate);
    Listen(GameController::onExpireSkillTeamate, &Unit::ExpireSkillTeamate);
    Listen(GameController::onCooldownSkillComplete, &Unit::CooldownSkillComplete);
}

void Unit::OnDisabled() {
    // The list is emptied before the routines stop, so a repeated call, as from `OnDestroyed`,
    // finds nothing left to do.
    for (RoutineHandle& routine : std::exchange(_lastingRoutines, {}))
        routine.Stop();
}

// Writes its side and last place into the shared remains, which can outlive the unit itself.
void Unit::OnDestroyed() {
    Unit::OnDisabled();
    *_remains = {_team, Position()};
}

void Unit::Init(Team team, int row, int health, int damage, int level, Rarity rarity) {
    _team = team;
    _row = row;
    _baseHealth = _health = health;
    _damage = damage;
    _level = level;
    _rarity = rarity;
    // Side and level must be set by now: `ShowSide` is given the one, and `Dress` reads both.
    _view->ShowSide(team);
    Dress();
}

Stance& Unit::GetStance() const {
    return _view->GetStance();
}

void Unit::Dress() {
    if (_team == Team::Player) {
        // The rig is changed before the skin is set, so that the skin goes onto the rig that
        // stays. At level 2 that is "blue_2" for the player and "red_2" for an enemy outside boss
        // fights.
        WearSkinLine(MainModel::currentSkinType);
        _skeleton->SetSkin(fmt::format("blue_{}", _level));
    } else if (BattleField::Instance->Mode() == GameMode::Boss) {
        _skeleton->SetSkin("default");
    } else {
        _skeleton->SetSkin(fmt::format("red_{}", _level));
    }
}

void Unit::WearSkinLine(SkinType skinType) {
    const std::string rig = MainModel::GetSkinAnimationAsset(_unitClass, skinType, _team);
    // Without a rig for this skin line, the unit keeps the one it has.
    if (!rig.empty())
        _skeleton->SetData(RigData::Named(rig));
}

void Unit::OnReady() {
    _isAction = true;
    // `_realSpeed` is 0 until here, so a unit could not walk before the battle starts.
    _realSpeed = _speed;
    _state = UnitState::Idle;
    Action();
}

void Unit::OnEnd() {
    _isAction = false;
    if (IsDead()) {
        _skeleton->Play(_animDie);
        return;
    }
    Idle();
    StopEverything();
}

void Unit::Freeze() {
    // A second freeze must not get further: it would save the time scale 0, and `UnFreeze` would
    // then leave the rig standing still.
    if (std::exchange(_isFreeze, true))
        return;
    _timeScale = std::exchange(_skeleton->timeScale, 0);
}

void Unit::UnFreeze() {
    if (std::exchange(_isFreeze, false))
        _skeleton->timeScale = _timeScale;
}

// Writing to the rig during a freeze would set it moving, and `UnFreeze` would then overwrite the
// new speed with the saved one.
void Unit::SetAnimationSpeed(float speed) {
    (_isFreeze ? _timeScale : _skeleton->timeScale) = speed;
}

bool Unit::AnswersTeamSkill(const std::string& unitClass) const {
    return _team == Team::Player && !IsDead() && ClassName() == unitClass;
}

void Unit::DoSkillTeamate(const std::string& unitClass) {
    if (!AnswersTeamSkill(unitClass))
        return;
    // Ends a walk or a pause first, since either would later play its own animation over the
    // skill. When the skill animation completes, `OnAnimationComplete` calls `OnCompleteSkill`.
    Interrupt();
    _skeleton->SetColor(kWhite);
    _skeleton->Play(GameConstant::ANIM_UNIT_SKILL_1);
}

void Unit::CooldownSkillComplete(const std::string& unitClass) {
    // Track 1 is the overlay track, where `Troop::ShowWeapon` loops the weapon's glow.
    if (AnswersTeamSkill(unitClass))
        _skeleton->ClearTrack(1);
}

} // namespace vex
