#pragma once

#include "game/battle/formation/FormationGrid.h"
#include "game/state/model/ArmyModel.h"

namespace vex {

struct AllLevelData;

/// The player's army, or the enemy's in a normal level together with that level's rewards.
/// One of `LoadUnits`, `DefineUnitGroups` and `AutoGen` fills it; `DefineAllUnits` then sends it
/// onto the field.
class Formation : public FormationGrid {
public:
    /// Raised after a grid was set from its text.
    static inline Event<> onChangeFomationUpdate;

    int gold = 1000;
    int diamond = 0;
    /// Whether one of its fighters carries a treasure key.
    bool isHaveKey = false;
    /// The grid as text, for the developer tools: "SwordMan-3,,Archer-2,…".
    std::string currentFormation;

    void Describe(Fields& fields) override;

    /// One troop for each slot from the first; null leaves a slot empty.
    void LoadUnits(const TroopList& data);
    /// Builds a hand-made army, sizing its `Scaleable` groups to the field's player formation.
    /// In the main game the first result for a level is saved, and met again ever after.
    void DefineUnitGroups();
    /// Takes the rewards of a generated level, and builds its army from the record or, the first
    /// time, from the player's reference power. The caller saves the game.
    void AutoGen(float playerPower, int level, const AllLevelData& data);
    /// Dresses some of its classes, but never all of several, in the winter line.
    void SetRandomSkinBot();

    /// The troop of each slot; null where there is none.
    TroopList Troops() const;
    float GetCurrentPower() const;

    /// Writes `currentFormation`.
    void GetSimulationCamp();
    /// Gives the groups the classes and levels of `currentFormation`, and builds nothing.
    void SetSimulationCamp();

private:
    using Groups = std::vector<UnitGroup*>;

    void MatchPlayer(const Groups& open);
    void MatchSimulatedPlayer(const Groups& open);
    void Scale(const Groups& open, const std::vector<int>& levels);
    int PlayerSum() const;

    /// The level sum that it aims at is the player's plus the first, kept within the other two.
    int _givePlayerExtraPower = 0;
    int _playerMinimumPower = 0;
    int _playerMaximumPower = 15360;
};

} // namespace vex
