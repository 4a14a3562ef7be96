// The two ways in which a formation becomes a level's enemy: matched, or generated.
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/battle/BattleField.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/rules/ArmyGenerator.h"
#include "game/battle/rules/ArmyMatch.h"
#include "game/battle/rules/ArmyPower.h"
#include "game/battle/rules/ArmyRecords.h"
#include "game/common/UnitGroup.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

// A tuned config for the level replaces the multiplier and all four ratios, but not the special
// unit. A player power of 1000 with a multiplier of 1.2 orders an army of 1200.
ArmyOrder OrderFor(float playerPower, int level, const AllLevelData& data) {
    const auto difficulty = ParseEnum<DifficultyType>(data.difficulty);
    // A difficulty name that cannot be parsed counts as easy.
    float multiplier = GetDifficultyMultiplier(difficulty.value_or(DifficultyType::Easy));
    ByRole<float> ratios{data.tank, data.dps, data.ad, data.support};
    if (const auto* tuned = MainModel::remoteConfigValue.levelDataConfig.GetLevelConfig(level)) {
        multiplier = tuned->difficulty;
        ratios = {tuned->tank, tuned->dps, tuned->ad, tuned->support};
    }

    Log::Info("== Auto gen - ===============================================");
    Log::Info("== Auto gen - player power: {}", playerPower);
    Log::Info("== Auto gen - difficulty: {}", multiplier);
    Log::Info("== Auto gen - bot power: {}", playerPower * multiplier);
    return {.power = playerPower * multiplier,
            .ratios = ratios,
            .specialUnit = data.specialUnit,
            .unlocked = MainModel::unitsUnlocked,
            .activeSlots = Count(MainModel::activeSlots)};
}

bool HasTroops(const TroopList& troops) {
    // False for an empty list too, since 0 is not below 0.
    return std::ranges::count(troops, nullptr) < Count(troops);
}

} // namespace

void Formation::AutoGen(float playerPower, int level, const AllLevelData& data) {
    // The rewards are set before the record is looked up, because a recorded level returns early
    // and needs them as well.
    gold = data.gold;
    diamond = data.diamond;
    nXGold = data.nxGold;

    const auto& weights = MainModel::remoteConfigValue.multiplierPowerBase;
    Log::Info("{} - {}", weights.current, weights.old);
    const auto recorded = FindRecordedArmy(MainModel::autoGenListNew, level);
    // A record with nothing but empty slots counts as none, and the army is generated anew.
    if (recorded && HasTroops(*recorded)) {
        Log::Info("== Auto gen - load data auto gen exist");
        LoadUnits(*recorded);
        return;
    }
    LoadUnits(GenerateArmy(OrderFor(playerPower, level, data)));
    // `Troops` reads the groups, so this has to follow `LoadUnits`.
    RecordArmy(MainModel::autoGenListNew, level, Troops());
    Log::Info("== Auto gen - final bot power: {}", GetCurrentPower());
}

void Formation::DefineUnitGroups() {
    // From here on only the `Scaleable` groups are left to settle; the others are already built
    // and counted.
    const Groups open = DefineFixedGroups();
    if (open.empty())
        return;
    if (BattleField::Instance->devMode == DevMode::Simulator) {
        MatchSimulatedPlayer(open);
    } else if (const auto recorded = FindRecordedArmy(MainModel::autoGenList, MainModel::level)) {
        // The record is indexed by open group, not by slot. If it is shorter, its last troop
        // repeats: two troops for four groups give entries 0, 1, 1, 1. It must hold at least one
        // entry, or `size() - 1` would wrap.
        for (std::size_t i = 0; i < open.size(); ++i)
            Fill(*open[i], (*recorded)[std::min(i, recorded->size() - 1)]);
    } else {
        MatchPlayer(open);
    }
}

void Formation::MatchPlayer(const Groups& open) {
    const int sum = PlayerSum();
    // The maximum is tested first and wins even if the minimum is set above it, a case that
    // `std::clamp` leaves undefined. A sum of 200 with a minimum of 500 aims at 500.
    const int aim =
        sum > _playerMaximumPower ? _playerMaximumPower : std::max(sum, _playerMinimumPower);
    Log::Info("Player Power = {} || Enemy power = {}", aim, _stats.CountSum());
    // `_stats` holds only the fixed groups at this point; `Scale` then adds the open ones, which
    // the second log line shows.
    Scale(open, MatchLevels(aim, _stats.CountSum(), Count(open)));
    Log::Info("Player Power = {} || Enemy power after = {}", aim, _stats.CountSum());

    TroopList troops;
    // Saves the open groups alone, in the order in which `DefineUnitGroups` reads them back.
    for (const UnitGroup* group : open)
        troops.push_back(group->Data());
    // Any record that the level still has is one that could not be used.
    std::erase_if(MainModel::autoGenList,
                  [](const auto& record) { return record.first == MainModel::level; });
    MainModel::UpdateAutoGenTroopLevel(MainModel::level, AsRecord(troops));
}

void Formation::MatchSimulatedPlayer(const Groups& open) {
    const std::vector<int> levels = MatchLevelsRoughly(PlayerSum(), _stats.CountSum(), Count(open));
    // Without levels the open groups stay `Scaleable`, and the text is not rewritten.
    if (levels.empty())
        return;
    Scale(open, levels);
    GetSimulationCamp();
}

// `levels` needs an entry for each open group. A level of 0 or less empties the group.
void Formation::Scale(const Groups& open, const std::vector<int>& levels) {
    std::vector<UnitClass> playerArmy;
    for (const UnitGroupInfo* troop : BattleField::Instance->PlayerUnitGroupInfo())
        playerArmy.push_back(troop->unitClass);

    for (std::size_t i = 0; i < open.size(); ++i) {
        if (levels[i] > 0)
            open[i]->Set(levels[i], playerArmy);
        else
            open[i]->SetDefault();
        // Counted after `Set` or `SetDefault`, since these settle the class and level that are
        // read here.
        _stats.AddTroop(open[i]->unitClass, open[i]->level);
    }
}

int Formation::PlayerSum() const {
    const int sum = BattleField::Instance->playerFormation->Stats().CountSum();
    // The sum stops at the limit of an int instead of overflowing.
    return SaturatingAdd(sum, _givePlayerExtraPower);
}

} // namespace vex
