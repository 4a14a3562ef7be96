#pragma once

#include "game/battle/formation/FormationGrid.h"
#include "game/state/model/ArmyModel.h"

namespace vex {

/// The enemy of a boss fight: a grid that holds one boss, whose wounds last from one attempt to
/// the next. It also gathers the attempt's prize. In the simulator the save is left alone.
class BossFormation : public FormationGrid {
public:
    /// What the chests of one attempt held.
    struct Prize {
        int gold = 0;
        int diamond = 0;
        TroopList troops;
    };

    /// Paid for each percent of the boss's full health that an attempt takes.
    int goldPerPecent = 1000;

    /// Builds the boss of that boss level under `parent`; the levels repeat.
    static BossFormation& Create(int bossLevel, Node& parent);

    void Describe(Fields& fields) override;

    /// Builds the boss, and learns its name.
    void DefineUnitGroups();
    /// Sends the boss onto the field with its saved health or, if it has none, afresh.
    void DefineAllUnits(Team team) override;

    /// The name of its class, under which it is saved.
    const std::string& BossName() const { return _bossName; }
    UnitClass BossClass() const { return _bossClass; }
    int BossMaxHP() const { return _bossMaxHP; }
    int BossHPAtBegin() const { return _bossHPAtBegin; }
    /// Its health now; 0 once it is slain.
    int BossCurrentHP() const;
    /// The same as a fraction of its full health.
    float HealthShare() const;

    /// The `BossStage` whose chest was dropped last.
    int Stage() const { return _stage; }
    /// Enters the next stage if the wounds have earned it, and adds its chest to the prize.
    /// Tells whether it did.
    bool AdvanceStage();
    const Prize& TotalPrize() const { return _prize; }
    /// Hands health and stage to the model, for the next attempt.
    void RecordWounds() const;

private:
    /// The content of one chest.
    struct Phrase {
        int gold = 1000;
        int diamond = 10;
        UnitClass unitClaim = UnitClass::Null;
        int unitClaimLevel = 1;

        void Describe(Fields& fields);
    };

    void RestoreWounds();
    void UpdateRewardPhrase(const Phrase& phrase);
    float ShareOf(int health) const;

    /// Bronze, silver, gold, and that of the boss's death.
    std::array<Phrase, 4> _phrases;

    int _bossSlot = 0;
    UnitClass _bossClass = UnitClass::Null;
    std::string _bossName;
    int _bossMaxHP = 0;
    int _bossHPAtBegin = 0;
    int _stage = 1;
    Prize _prize;
};

} // namespace vex
