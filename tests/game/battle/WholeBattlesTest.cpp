/*
 * Plays battles from the staging to the winner, to check that random ones finish properly and that
 * the hand-made levels are as hard as intended. Random armies are fought in stretches by
 * PlayAWhile, with changes of speed and pauses. The levels go through Wins, which repeats one
 * level with a camp and counts the victories. Both seed the generator before they draw from it or
 * fight, so a result can be repeated from its seed. Wins also writes the level to the shared
 * MainModel before it stages anything.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/battle/formation/Formation.h"
#include "game/config/UnitClasses.h"
#include "game/hubs/GameController.h"
#include "support/BattleTest.h"

#include <fmt/core.h>

#include <cstdlib>

namespace vex {
namespace {

class SlowWholeBattlesTest : public BattleTest {
protected:
    /// VEXMARCH_BATTLES asks for a longer run than `usual`.
    static int BattleCount(int usual) {
        const char* wanted = std::getenv("VEXMARCH_BATTLES");
        // A variable that is not set, or holds no number, leaves the usual count.
        return ParseInt(wanted ? wanted : "").value_or(usual);
    }

    static Army RandomArmy(int level) {
        std::vector<UnitClass> classes = EnumValues<UnitClass>();
        // Classes that belong to no rarity pool are not put into random armies.
        std::erase_if(classes, [](UnitClass one) { return !UnitRarityPools::FindRarityOf(one); });
        Army army;
        // Drawn once for the whole army, so armies range from almost empty to almost full. At 0.25
        // about a quarter of the slots are taken.
        const float density = Random::Value();
        for (int slot = 0; slot < GameConstant::MAX_SLOT_COUNT; ++slot)
            if (Random::Value() < density)
                army.emplace_back(slot, fmt::format("{}-{}", ToString(Random::Pick(classes)),
                                                    level + Random::Range(0, 3)));
        return army;
    }

    /// Plays a stretch at one of the three speeds, and now and then pauses after it.
    static void PlayAWhile() {
        Time::SetScale(static_cast<float>(1 << Random::Range(0, 3)));
        // The argument limits the stretch, so this may return with the battle undecided.
        FightToTheEnd(Random::Range(0.1f, 2.0f));
        if (Random::Value() < 0.3f) {
            GameController::FreezeBattle();
            RunSeconds(Random::Range(0.0f, 0.5f));
            GameController::UnFreezeBattle();
        }
    }

    /// How many of `tries` fights the camp wins on a hand-made level, without any skill.
    static int Wins(int level, const Army& camp, int tries) {
        int wins = 0;
        for (int seed = 0; seed < tries; ++seed) {
            // The seeds are the same for each level and camp, so a change in the count comes from
            // the game and not from luck.
            Random::Seed(seed);
            ResetField();
            MainModel::level = level;
            MainModel::autoGenList.clear();
            // The bot's side is staged empty, because its units come from the formation of the
            // level. Its groups are defined before its units, and both before Start.
            Stage(camp, {});
            const Template army = Template::Load(MainModel::battleLevelConfig.levels.at(level));
            Formation& enemy = army.Instantiate<Formation>(World::Scene());
            enemy.DefineUnitGroups();
            enemy.DefineAllUnits(Team::Bot);
            Time::SetScale(2);
            Start();
            wins += FightToTheEnd() == Team::Player;
        }
        return wins;
    }
};

TEST_F(SlowWholeBattlesTest, RandomBattlesAllEndOnceAndLeaveNoCorpse) {
    constexpr double kLongestBattle = 300;
    int ends = 0;
    const Subscription counting = GameController::onEndBattle.Subscribe([&] { ++ends; });
    for (int seed = 0; seed < BattleCount(30); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Random::Seed(seed);
        ResetField();
        // Set back after the reset, so that an end announced while the old field is cleared does
        // not count for this battle.
        ends = 0;
        const int level = Random::Range(1, 9);
        const Army player = RandomArmy(level);
        Stage(player, RandomArmy(level));
        Start();
        // Stops at the first end or after 300 seconds. A battle that runs out of time leaves ends
        // at 0 and fails below.
        for (const double start = Time::Now(); ends == 0 && Time::Now() - start < kLongestBattle;)
            PlayAWhile();

        Time::SetScale(4);
        RunSeconds(1.5f);
        EXPECT_EQ(ends, 1);
        // Everyone still on the field belongs to the winner, so no corpse and no loser is left.
        EXPECT_EQ(Count(Field().AllUnits()), Count(Field().UnitsOf(Field().Winner())));
    }
}

TEST_F(SlowWholeBattlesTest, TheHandMadeLevelsFallToAPlayerWhoMergesAndRecruits) {
    constexpr int kLastGentleLevel = 5;
    // What changes in the camp before each level: one recruit, merged when there is a pair.
    // From level 6 on it takes two or three.
    const std::vector<Army> changes{
        {{0, "SwordMan-1"}, {6, "SwordMan-1"}, {10, "SwordMan-1"}},
        {{0, "SwordMan-2"}, {6, ""}},
        {{1, "Archer-1"}},
        {{0, "SwordMan-3"}, {10, ""}},
        {{1, "Archer-2"}},
        {{5, "IronGuard-1"}},
        {{10, "SwordMan-2"}, {6, "Pikeman-1"}},
        {{5, "IronGuard-2"}, {6, "Pikeman-2"}, {7, "Archer-1"}},
        {{1, "Archer-3"}, {7, ""}, {11, "Boomer-1"}},
        {{5, "IronGuard-3"}, {7, "Archer-2"}},
        {{0, "SwordMan-4"}, {10, "Boomer-2"}, {11, "Pikeman-1"}},
    };
    const int tries = BattleCount(10);
    Army camp;
    for (int level = 0; level < Count(changes); ++level) {
        for (const auto& change : changes[level]) {
            // The old group goes first, so a slot does not hold two. The camp is carried over from
            // level to level.
            std::erase_if(camp, [&](const auto& slot) { return slot.first == change.first; });
            if (!change.second.empty())
                camp.push_back(change);
        }
        if (level == MainModel::heroConfig.GetHero(HeroClass::Evan).levelUnlock)
            MainModel::heroData = HeroClass::Evan;
        // With 10 tries, levels 0 to 5 must be won 10 times and the later ones at least 5 times.
        EXPECT_GE(Wins(level, camp, tries), level <= kLastGentleLevel ? tries : tries / 2)
            << "level " << level;
    }
    EXPECT_EQ(Wins(10, changes[0], 1), 0) << "the starting camp should not last";
}

} // namespace
} // namespace vex
