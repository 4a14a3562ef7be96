#pragma once

#include "engine/core/RunValue.h"
#include "engine/scene/Component.h"
#include "game/state/Shared.h"

namespace vex {

class BossFormation;
class Formation;
class Unit;
struct UnitGroupInfo;

using UnitList = std::vector<Handle<Unit>>;

/// The referee of a battle: it knows who stands on the field, answers the fighters' searches,
/// draws the lower units over the higher ones and decides who has won.
/// A search that finds nobody gives null.
class BattleField : public Component, public BattleFieldShared {
public:
    /// That of the loaded scene; empty once the scene is gone.
    static inline Handle<BattleField>& Instance = RunValue();

    Handle<Formation> playerFormation;
    /// Empty in a boss fight.
    Handle<Formation> botFormation;
    /// Only in a boss fight: the boss, and where its chests fly.
    Handle<BossFormation> bossFormation;
    Handle<Node> chestCorner;
    DevMode devMode = DevMode::MainGame;
    /// The kind of battle while `devMode` is `Simulator`.
    GameMode simulatorMode = GameMode::Normal;
    /// The chance that a hit stays silent. It rises with the crowd, to keep the din level.
    float playSoundProb = 0;

    GameMode Mode() const;

    /// The living, in the order in which they came. Copy a list before a walk that may kill.
    const UnitList& PlayerUnits() const { return _playerUnits; }
    const UnitList& BotUnits() const { return _botUnits; }
    const UnitList& UnitsOf(Team team) const;
    const UnitList& GetEnemiesOf(const Unit& unit) const;
    /// The dying too, until their death animation ends.
    const UnitList& AllUnits() const { return _allUnits; }
    Formation* GetFormationOf(const Unit& unit) const;
    bool CheckPlayerUnitContain(UnitClass unitClass) const;
    /// The troops that the player has brought, in the order of their slots.
    std::vector<const UnitGroupInfo*> PlayerUnitGroupInfo() const;
    /// The size of each side when the last unit joined.
    int TotalPlayerUnits() const { return _totalPlayerUnits; }
    int TotalBotUnits() const { return _totalBotUnits; }
    int NBotUnitsDead() const;

    /// Raises the battle's start and, if a side is empty from the outset, its end.
    void StartBattle();
    /// Whether a side has nobody left.
    bool End() const { return _playerUnits.empty() || _botUnits.empty(); }
    /// The player, unless only enemies are left.
    Team Winner() const;

    /// Also moves the unit under the field's node.
    void AddUnit(Unit& unit, Team team);
    void AddHero(Unit& unit, Team team);
    /// Takes a unit that has died from its side, and announces it.
    void Eliminate(Unit& unit);
    void RemoveUnitFromAllUnits(Unit& unit);
    void CalculatePlaySoundProb();
    /// Gives the level's key to one enemy, if it has one that was not picked up yet.
    void RandomKey();

    Unit* FindTargetOf(const Unit& unit) const;
    /// The nearest that has room for an attacker like `unit`; the list's first counts even if full.
    static Unit* FindNearestUnit(const Unit& unit, const UnitList& targetUnits);
    /// The same, passing over angels other than the list's first.
    static Unit* FindNearestAllyUnit(const Unit& unit, const UnitList& targetUnits);
    /// Null when the nearest ally is the unit itself.
    Unit* FindAllyTarget(const Unit& unit) const;
    /// The enemy of the unit's row that is nearest to the centre line.
    Unit* FindNearestUnitSameRow(const Unit& unit) const;
    /// Of the rearmost units with room for a close attacker, ninjas aside, the nearest in height.
    static Unit* FindFurthestUnit(Vec2 oldPosition, const UnitList& targetUnits);
    /// Up to `count` different enemies that the unit faces, in the order of the draw.
    UnitList FindRandomTargetsInfrontOfFace(const Unit& unit, int count) const;

protected:
    void OnCreated() override;

private:
    void OnLateUpdate() override;

    UnitList _playerUnits;
    UnitList _botUnits;
    UnitList _allUnits;
    int _totalPlayerUnits = 0;
    int _totalBotUnits = 0;
};

} // namespace vex
