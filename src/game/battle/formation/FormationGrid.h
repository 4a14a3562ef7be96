#pragma once

#include "engine/scene/Component.h"
#include "game/battle/rules/ArmyStats.h"

namespace vex {

class UnitGroup;
struct UnitGroupInfo;

/// What every army has: a grid of 15 slots, each a node with a `UnitGroup`, in the order of the
/// tree. The player's slots run by rows and the enemy's by columns, both from the top of the front.
class FormationGrid : public Component {
public:
    /// Applied to each fighter as it is set up.
    int damagePercentage = 100;
    int healthPercentage = 100;
    /// Multiplies the gold that beating it pays.
    int nXGold = 1;

    void Describe(Fields& fields) override;
    void Validate() override;

    /// One for each slot.
    const std::vector<Handle<UnitGroup>>& GetGroupUnitList() const { return _unitGroups; }
    Vec2 GetSlotPosition(int slot) const;
    /// Of the groups that have been filled.
    const ArmyStats& Stats() const { return _stats; }
    static int RowOf(int slot, Team team);

    /// Sets up the fighters of every slot and hands them to the battle field.
    virtual void DefineAllUnits(Team team);
    void SuperRetryScaleStat(int damageRatio, int healthRatio);
    void SuperRetryScaleReward(int troopValueRatio);

    /// Puts a troop of the player on the field, in the first empty slot if there is one.
    void AddUnit(const UnitGroupInfo* troop);
    /// Empties every group, but leaves its fighters.
    void ClearFormationData();
    /// Destroys the fighters that have not been handed to the battle field.
    void DestroyImmediateAllUnits();

protected:
    /// Makes the group that troop, builds its fighters and counts it. Null empties it.
    void Fill(UnitGroup& group, const UnitGroupInfo* troop);
    /// Builds and counts the groups whose class the template gives. Returns the `Scaleable` ones.
    std::vector<UnitGroup*> DefineFixedGroups();

    std::vector<Handle<UnitGroup>> _unitGroups;
    ArmyStats _stats;

private:
    void Enlist(int slot, Team team);
};

} // namespace vex
