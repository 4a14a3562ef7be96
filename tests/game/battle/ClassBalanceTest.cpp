/*
 * Plays a league between the troop classes at equal power and fails if a class is useless or
 * dominates. For each lineup, PlayLeague stages one fight per ordered pair of classes, with armies
 * that ArmyOf builds from the troop pairs of Line. The test collects each class's share of wins,
 * prints the shares as a table and checks them. Power depends on the shipped rarity factors, so
 * the constructor loads these before an army is built.
 */
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "game/config/UnitClasses.h"
#include "game/state/TroopPower.h"
#include "support/TroopTest.h"

#include <fmt/core.h>

#include <map>

namespace vex {
namespace {

/// A small army of two lines. An empty line is held by the class that is on trial.
struct Lineup {
    const char* name;
    std::optional<UnitClass> front;
    std::optional<UnitClass> back;
};

constexpr Lineup kLineups[] = {{"alone", {}, {}},
                               {"behind shields", UnitClass::IronGuard, {}},
                               {"before archers", {}, UnitClass::Archer}};

class SlowClassBalance : public TroopTest {
protected:
    SlowClassBalance() {
        const Json shipped = Json::Parse(Assets::LoadText("config/remote-values.json"));
        Read(Source{*shipped.Find("SET_UP_VALUE_RARITIES")},
             MainModel::remoteConfigValue.rarityPowerFactor);
    }

    /// Two troops of the class that have the power of two common ones of level 6.
    static TroopList Line(UnitClass troop) {
        // A step of rarity costs one level, shared by the two troops: an enumerator of 1 leaves
        // 11, which splits into levels 6 and 5.
        const int halfLevels = 12 - static_cast<int>(*UnitRarityPools::FindRarityOf(troop));
        const TroopList line{MainModel::GetUnitGroupInfoFromSystem(troop, (halfLevels + 1) / 2),
                             MainModel::GetUnitGroupInfoFromSystem(troop, halfLevels / 2)};
        EXPECT_NEAR(PowerOf(line), 2 * CalculatePower(Rarity::Common, 6), 0.01f);
        return line;
    }

    static Army ArmyOf(const Lineup& lineup, UnitClass troop, std::array<int, 4> slots) {
        Army army;
        // The front takes the first two slots and the back the last two, so {5, 0, 6, 1} puts the
        // front in 5 and 0.
        for (const std::optional<UnitClass> holder : {lineup.front, lineup.back})
            for (const UnitGroupInfo* group : Line(holder.value_or(troop)))
                army.emplace_back(slots.at(army.size()),
                                  fmt::format("{}-{}", ToString(group->unitClass), group->level));
        return army;
    }

    /// Every class meets every other from both sides of the field. Gives each one's share of wins.
    static std::map<UnitClass, float> PlayLeague(const Lineup& lineup) {
        const std::vector<UnitClass> troops = AllTroops();
        // A class fights 2 * (n - 1) times, so with 11 classes a win is worth 0.05 and winning
        // them all gives 1.
        const float oneWin = 0.5f / static_cast<float>(troops.size() - 1);
        std::map<UnitClass, float> shares;
        for (const UnitClass ours : troops) {
            for (const UnitClass theirs : troops) {
                if (ours == theirs)
                    continue;
                ResetField();
                Stage(ArmyOf(lineup, ours, {5, 0, 6, 1}), ArmyOf(lineup, theirs, {1, 0, 4, 3}));
                Start();
                shares[FightToTheEnd() == Team::Player ? ours : theirs] += oneWin;
            }
        }
        return shares;
    }
};

TEST_F(SlowClassBalance, AtEqualPowerEachClassHasItsPlaceAndNoneRules) {
    std::map<UnitClass, std::vector<float>> shares;
    for (const Lineup& lineup : kLineups) {
        // Not const: a class without a win has no entry here, and the lookup below adds it with a
        // share of 0.
        std::map<UnitClass, float> league = PlayLeague(lineup);
        for (const UnitClass troop : AllTroops())
            shares[troop].push_back(league[troop]);
    }
    fmt::print("| Class | {} | {} | {} |\n", kLineups[0].name, kLineups[1].name, kLineups[2].name);
    for (const auto& [troop, won] : shares) {
        fmt::print("| {} | {:.0f} % | {:.0f} % | {:.0f} % |\n", ToString(troop), won[0] * 100,
                   won[1] * 100, won[2] * 100);
        // One good lineup is enough to make a class useful, and one lineup below 70 % is enough to
        // show that it does not rule.
        EXPECT_GT(std::ranges::max(won), 0.4f) << ToString(troop) << " is of no use";
        EXPECT_LT(won[0], 0.99f) << ToString(troop) << " wins every pairing";
        EXPECT_LT(std::ranges::min(won), 0.7f) << ToString(troop) << " is the best everywhere";
    }
}

} // namespace
} // namespace vex
