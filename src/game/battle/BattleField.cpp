/*
 * Keeps one list of units per side and one of all units, and reports changes in them through
 * GameController. AddHero enters a unit in its side's list and in the common one; Eliminate takes
 * it out of the first, RemoveUnitFromAllUnits out of the second. Each late update sorts the common
 * list by height to set the drawing layers, then hands the living to Stance::MakeRoom unless the
 * field is frozen.
 */
#include "game/battle/BattleField.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/unit/Stance.h"
#include "game/battle/unit/Unit.h"
#include "game/hubs/GameController.h"
#include "game/state/model/PlayerModel.h"

#include <algorithm>
#include <cmath>

namespace vex {

namespace {

/// The chance that something is heard when every unit hits at once.
constexpr float CONST_PLAY_SOUND_PROB = 0.99927098f;

bool Erase(UnitList& list, const Unit& unit) {
    return std::erase_if(list, [&](const Unit* listed) { return listed == &unit; }) > 0;
}

} // namespace

VEX_COMPONENT(BattleField);

void BattleField::OnCreated() {
    Instance = this;
    isFreeze = false;
}

void BattleField::OnLateUpdate() {
    // Null entries must go first, since the loops below dereference each unit.
    std::erase_if(_allUnits, [](const Unit* unit) { return unit == nullptr; });
    std::vector<std::pair<float, Unit*>> byHeight;
    byHeight.reserve(_allUnits.size());
    for (Unit* unit : _allUnits)
        byHeight.emplace_back(unit->GetStance().Position().y, unit);
    // Highest first, so lower units get higher layers. The order is written back to _allUnits, so
    // the stable sort keeps units of equal height as they were last frame and their layers do not
    // swap.
    std::ranges::stable_sort(byHeight, std::greater(), &std::pair<float, Unit*>::first);

    std::vector<Stance*> standing;
    standing.reserve(_allUnits.size());
    for (int layer = 0; layer < Count(_allUnits); ++layer) {
        Unit* unit = byHeight[layer].second;
        _allUnits[layer] = unit;
        unit->SetLayer(layer);
        if (!unit->IsDead())
            standing.push_back(&unit->GetStance());
    }
    if (!isFreeze)
        Stance::MakeRoom(standing, Time::Delta());
}

GameMode BattleField::Mode() const {
    return devMode == DevMode::Simulator ? simulatorMode : GamePlaySceneShared::gameMode;
}

const UnitList& BattleField::UnitsOf(Team team) const {
    return team == Team::Bot ? _botUnits : _playerUnits;
}

const UnitList& BattleField::GetEnemiesOf(const Unit& unit) const {
    return unit.GetTeam() == Team::Bot ? _playerUnits : _botUnits;
}

Formation* BattleField::GetFormationOf(const Unit& unit) const {
    return unit.GetTeam() == Team::Bot ? botFormation : playerFormation;
}

bool BattleField::CheckPlayerUnitContain(UnitClass unitClass) const {
    return std::ranges::any_of(_playerUnits,
                               [&](const Unit* unit) { return unit->GetUnitClass() == unitClass; });
}

TroopList BattleField::PlayerUnitGroupInfo() const {
    TroopList troops = playerFormation->Troops();
    std::erase(troops, nullptr);
    return troops;
}

int BattleField::NBotUnitsDead() const {
    return _totalBotUnits - Count(_botUnits);
}

void BattleField::StartBattle() {
    // Read before the start is raised, so that only a side empty from the outset ends the battle
    // here, not one emptied by a listener.
    const bool isDecided = End();
    GameController::StartBattle();
    if (isDecided)
        GameController::EndBattle();
}

Team BattleField::Winner() const {
    return _playerUnits.empty() && !_botUnits.empty() ? Team::Bot : Team::Player;
}

void BattleField::AddUnit(Unit& unit, Team team) {
    unit.Self().SetParent(Self());
    AddHero(unit, team);
}

void BattleField::AddHero(Unit& unit, Team team) {
    (team == Team::Bot ? _botUnits : _playerUnits).push_back(&unit);
    _allUnits.push_back(&unit);
    // Both totals are taken anew at each join, so NBotUnitsDead counts from the last unit that
    // joined either side.
    _totalPlayerUnits = Count(_playerUnits);
    _totalBotUnits = Count(_botUnits);
}

void BattleField::Eliminate(Unit& unit) {
    // A unit no longer in its side's list raises no second event.
    if (Erase(unit.GetTeam() == Team::Bot ? _botUnits : _playerUnits, unit))
        GameController::EliminateUnit(&unit);
}

void BattleField::RemoveUnitFromAllUnits(Unit& unit) {
    if (!Erase(_allUnits, unit))
        return;
    CalculatePlaySoundProb();
    GameController::CalculatePlaySoundProb(playSoundProb);
}

void BattleField::CalculatePlaySoundProb() {
    const auto crowd = static_cast<float>(std::max(Count(_allUnits), 1));
    // If each of n units stays silent with this chance, all of them do with 1 -
    // CONST_PLAY_SOUND_PROB, whatever n is. One unit gives about 0.0007, two give 0.027 and six
    // give 0.3.
    playSoundProb = std::pow(1 - CONST_PLAY_SOUND_PROB, 1 / crowd);
}

void BattleField::RandomKey() {
    // A boss fight has no botFormation, hence the null test before its flag is read.
    const bool hasKey = botFormation && botFormation->isHaveKey && !PlayerModel::isPickUpKey;
    if (hasKey && !_botUnits.empty())
        Random::Pick(_botUnits)->AddKey();
}

} // namespace vex
