/*
 * Plays out what the hero gains, loses or dies of when he meets the occupants of a tower's floors.
 * Two tests call static functions directly; the others build a board from JSON with StartCastle or
 * StartLevel, typically move the hero with Meet or Drop, let game time run and then compare the
 * shown power, the health or the win and loss counts. Drop serves where a test has to look into
 * the middle of a move. Gold lives in MainModel and carries over from board to board, so tests
 * compare differences.
 */
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/common/AudioManager.h"
#include "game/tower/Power.h"
#include "game/tower/TowerTest.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/occupants/ObjectTreasure.h"
#include "game/tower/occupants/RedEnemy.h"

#include <climits>

namespace vex {
namespace {

using TowerEncounters = TowerTest;

/// A floor that keeps a castle from being won, and the hero from running on by itself.
constexpr char kGuard[] = R"({"slot3": {"type": "enemy-1", "point": 9999}})";

std::string Occupant(std::string_view type, int point) {
    // Doubled braces come out single: "boss-1" and 5 give {"type": "boss-1", "point": 5}. The type
    // goes in unescaped, so it must not hold a quote.
    return fmt::format(R"({{"type": "{}", "point": {}}})", type, point);
}

std::string Alone(std::string_view type, int point) {
    return fmt::format(R"({{"slot3": {}}})", Occupant(type, point));
}

// Overflow wraps in 32 bits: INT_MAX doubled is 4294967294, which reads as -2. INT_MIN / -1 has no
// int result and stops the program on some processors, so it must give INT_MIN. Division cuts
// towards zero, and an empty operator leaves the power alone.
TEST(TowerPower, WrapsAndNeverTraps) {
    EXPECT_EQ(Power::Gain(INT_MAX, 1, "+"), INT_MIN);
    EXPECT_EQ(Power::Gain(INT_MAX, 2, "x"), -2);
    EXPECT_EQ(Power::Lose(INT_MIN, 1, "-"), INT_MAX);
    EXPECT_EQ(Power::Lose(INT_MIN, -1, "/"), INT_MIN);
    EXPECT_EQ(Power::Lose(-7, 2, "/"), -3);
    EXPECT_EQ(Power::Gain(7, 2, ""), 7);
}

TEST(TowerTreasure, GrowsWithItsGold) {
    EXPECT_FLOAT_EQ(ObjectTreasure::GetSize(5), 0.7f);
    EXPECT_FLOAT_EQ(ObjectTreasure::GetSize(110), 0.85f);
    EXPECT_FLOAT_EQ(ObjectTreasure::GetSize(500), 1);
}

// Equal power loses: the boss's 50 kills, while 49 is beaten and added to make 99. Food
// multiplies, 50 x 3 = 150; boom divides in whole numbers, 50 / 3 = 16, and its zero is deadly. A
// null in shown stands for a death.
TEST_F(TowerEncounters, EachOccupantWorksOnAPowerOfFifty) {
    const struct {
        const char* type;
        int point;
        const char* shown;
    } cases[] = {{"enemy-3", 49, "99"},          {"boss-1", 50, nullptr},
                 {"weapon-7", 1200, "1,250"},    {"object-food", 3, "150"},
                 {"object-shield", 0, "0"},      {"object-flax", 49, "1"},
                 {"object-pillar", 50, nullptr}, {"object-boom", 3, "16"},
                 {"object-boom", 0, nullptr},    {"object-treasure", 70, "50"}};
    const int gold = MainModel::totalGold;
    for (const auto& [type, point, shown] : cases) {
        SCOPED_TRACE(Occupant(type, point));
        StartCastle(50, fmt::format("[{}, {}]", Alone(type, point), kGuard));
        Meet(0);
        RunSeconds(1);
        // Three cases expect exactly one loss, so the count has to begin at zero with each castle.
        EXPECT_EQ(_losses, shown ? 0 : 1);
        if (shown) {
            EXPECT_EQ(ShownPower(), shown);
        }
    }
    EXPECT_EQ(MainModel::totalGold, gold + 70);
}

TEST_F(TowerEncounters, LivingArchersAnswerEveryMoveButARescue) {
    StartCastle(30, R"([
        {"slot1": {"type": "enemy-1", "point": 10}, "slot2": {"type": "ally"},
         "slot3": {"type": "object-treasure", "point": 5}},
        {"slot2": {"type": "archer-1", "point": 4}, "slot3": {"type": "object-flax", "point": 21}},
        {"locked": "object-key-gold", "slot3": {"type": "archer-2", "point": 3}}])");
    // Both archers, 4 and 3, shoot after a move, even the one behind the lock: 30 + 10 - 7 = 33.
    // The rescue costs nothing, the treasure move leaves 33 - 7 = 26. Beating the first archer
    // gives 26 + 4 - 3 = 27, and the flax 27 - 21 - 3 = 3.
    const struct {
        int floor;
        const char* shown;
    } moves[] = {{0, "33"}, {0, "33"}, {0, "26"}, {1, "27"}, {1, "3"}};
    for (const auto& [floor, shown] : moves) {
        Meet(floor);
        RunSeconds(1);
        EXPECT_EQ(ShownPower(), shown);
    }
    EXPECT_EQ(_losses, 0);
}

// The hero has 30 + 10 = 40 when the volley of 40 arrives. He lives at 1.5 s and is dead by 1.9 s,
// and his health stays 40 because a deadly volley is not subtracted.
TEST_F(TowerEncounters, AVolleyAsStrongAsTheHeroKillsWhenItLands) {
    StartCastle(30, fmt::format("[{}, {}]", Alone("enemy-1", 10), Alone("archer-1", 40)));
    Drop(0);
    RunSeconds(1.5f);
    EXPECT_FALSE(Hero().IsDead());
    RunSeconds(0.4f);
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_EQ(Hero().Health(), 40);
}

TEST_F(TowerEncounters, ArrowsAreNotHeardWithTheSoundOff) {
    StartCastle(30, fmt::format("[{}, {}]", Alone("enemy-1", 10), Alone("archer-1", 1)));
    AudioManager::Instance().MuteSound();
    Meet(0);
    EXPECT_EQ(AudioManager::Instance().GetSound("slash")->source->volume, 0);
}

TEST_F(TowerEncounters, AnEnemyFallsInTimeWithTheBlows) {
    const struct {
        const char* type;
        const char* blow;
        const char* fall;
        /// When its number goes.
        float seconds;
    } cases[] = {{"enemy-1", "attack_9", "die2", 0.25f},
                 {"enemy-1", "attack_5", "die", 0.85f},
                 {"enemy-3", "attack_9", "die", 0.25f},
                 {"boss-1", "attack_1", "die2", 0.5f},
                 {"archer-1", nullptr, "die", 0.25f}};
    for (const auto& [type, blow, fall, seconds] : cases) {
        SCOPED_TRACE(type);
        StartCastle(5, fmt::format("[{}]", Alone(type, 1)));
        RedEnemy& enemy = *EnemyPool::enemies.front();
        enemy.SetSkin("default");
        // A null blow means death without a hit. The plate is then looked at 0.08 s before and
        // 0.08 s after the expected moment.
        blow ? enemy.BeHit(blow) : enemy.Die();
        RunSeconds(seconds - 0.08f);
        EXPECT_TRUE(enemy.Self().At("plate").IsActive());
        RunSeconds(0.16f);
        EXPECT_FALSE(enemy.Self().At("plate").IsActive());
        EXPECT_EQ(enemy.Figure().Current().Name(), fall);
        RunUntil([&] { return !enemy.Self().IsActive(); });
    }
}

// The locked floor first turns the hero away, so his health stays 10. He then takes the key and
// leaves its floor at once; the win needs floor 1 to have opened all the same.
TEST_F(TowerEncounters, AKeyOpensItsFloorEvenIfItsOwnCollapsesMeanwhile) {
    StartCastle(10, R"([{"slot3": {"type": "object-key-blue"}},
        {"locked": "object-key-blue", "slot3": {"type": "enemy-1", "point": 1}},
        {"slot3": {"type": "enemy-1", "point": 2}}])");
    Meet(1);
    EXPECT_EQ(Hero().Health(), 10);
    Meet(0);
    Meet(2);
    RunSeconds(1);
    Meet(1);
    EXPECT_EQ(_wins, 1);
}

TEST_F(TowerEncounters, FaultyOccupantsAreReportedAndDoNotStopTheLevel) {
    StartCastle(10, R"([{"slot1": {"type": "dragon"}, "slot2": {"type": "object-key-red"},
                         "slot3": {"type": "weapon-16", "point": 1}}])");
    Meet(0);
    RunSeconds(1);
    EXPECT_EQ(_wins, 1);
    ExpectErrors({"Tag is not set", "wrong weapon index", "can not find floor locked"});
}

// In a bonus level one move takes the whole floor in slot order: 10 + 5 = 15, x 3 = 45, - 1 = 44.
TEST_F(TowerEncounters, ASweepEndsAndShowsItsSumThoughTheLastGateReplacesItsAnimation) {
    StartCastle(10, R"([{"slot1": {"type": "weapon", "point": 5},
        "slot2": {"type": "object-food", "point": 3}, "slot3": {"type": "object-flax", "point": 1}},
        {"slot3": {"type": "object-treasure", "point": 5}}])",
                "bonus");
    Meet(0);
    RunSeconds(1);
    EXPECT_EQ(ShownPower(), "44");
    Meet(1);
    EXPECT_EQ(_wins, 1);
}

// Flax of 99 kills in either place. Met first, it keeps the hero from the 7 gold; met last, the
// gold already collected stays his.
TEST_F(TowerEncounters, DeathEndsASweep) {
    const std::string gain = Occupant("weapon", 5);
    const std::string death = Occupant("object-flax", 99);
    for (const auto& [first, last] : {std::pair{death, gain}, {gain, death}}) {
        const int gold = MainModel::totalGold;
        StartCastle(10,
                    fmt::format(R"([{{"slot1": {}, "slot2": {}, "slot3": {}}}])", first,
                                Occupant("object-treasure", 7), last),
                    "bonus");
        Drop(0);
        RunSeconds(1.2f);
        EXPECT_TRUE(Hero().IsDead());
        EXPECT_EQ(_wins, 0);
        EXPECT_EQ(MainModel::totalGold - gold, first == death ? 0 : 7);
    }
}

// In the first castle the treasure alone does not let the hero go on: the enemy has to fall too.
// In the last one the treasure wins with its enemy still standing.
TEST_F(TowerEncounters, TheGoalEndsOnlyTheLastCastleEarly) {
    const std::string castle =
        fmt::format(R"({{"floors": [{}, {}]}})", Alone("object-treasure", 5), Alone("enemy-1", 1));
    StartLevel(fmt::format(
        R"({{"goal": "Find treasure", "player": {{"point": 9}}, "castles": [{0}, {0}]}})", castle));
    Meet(0);
    Meet(0, 1);
    EXPECT_EQ(Hero().CurCasle()->Self().name, "castle-0");
    Meet(1);
    EXPECT_EQ(_wins, 0);
    Meet(0, 1);
    EXPECT_EQ(_wins, 1);
}

} // namespace
} // namespace vex
