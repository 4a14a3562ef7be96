/*
 * Pits the troop classes against one another, pair by pair, and checks that the battle ends in
 * time and leaves the field clean. StageMatch sets up both sides, and the fight is handed Disturb,
 * which now and then orders or expires the player's team skill and then freezes the battle for
 * some frames. The match counter picks the time scale, so neighbouring matches run at different
 * speeds.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/hubs/GameController.h"
#include "support/TroopTest.h"

namespace vex {
namespace {

class SlowTroopMatches : public TroopTest {
protected:
    /// Two groups a side, one behind the other and a row apart.
    static void StageMatch(UnitClass player, UnitClass bot) {
        const std::string ours = std::string(ToString(player)) + "-4";
        const std::string theirs = std::string(ToString(bot)) + "-4";
        ResetField();
        Stage({{0, ours}, {6, ours}}, {{0, theirs}, {4, theirs}});
    }

    /// Now and then pauses the battle, with or without ordering the player's team skill first.
    static void Disturb(UnitClass troop) {
        // The upper bound is left out of the range, so about one call in 300 gets past this line.
        if (Random::Range(0, 300) != 0)
            return;
        const std::string name(ToString(troop));
        // The other classes can only reach the expiry below, which therefore also runs with no
        // skill active.
        const bool hasTeamSkill = troop == UnitClass::SwordMan || troop == UnitClass::Archer ||
                                  troop == UnitClass::IronGuard || troop == UnitClass::Pikeman;
        if (hasTeamSkill && Random::Range(0, 2) == 0)
            GameController::DoSkillTeamate(name);
        else
            GameController::ExpireSkillTeamate(name);
        GameController::FreezeBattle();
        RunFrames(Random::Range(1, 40));
        GameController::UnFreezeBattle();
    }
};

TEST_F(SlowTroopMatches, EveryClassFightsEveryOtherToACleanEnd) {
    constexpr std::array kSpeeds{1.f, 2.f, 4.f};
    std::size_t match = 0;
    for (const UnitClass player : AllTroops()) {
        for (const UnitClass bot : AllTroops()) {
            SCOPED_TRACE(std::string(ToString(player)) + " against " + std::string(ToString(bot)));
            StageMatch(player, bot);
            Time::SetScale(kSpeeds[match++ % kSpeeds.size()]);
            Start();
            EXPECT_LT(Fight([player] { Disturb(player); }), kLongestIdle);

            const BattleField& field = Field();
            ASSERT_TRUE(field.End());
            // The dying stay on the field for a while, so they get 3 seconds before the leftovers
            // are counted.
            Time::SetScale(4);
            RunSeconds(3);
            EXPECT_THAT(Leftovers(), testing::IsEmpty());
            // A corpse that has left the unit lists but is still a child of the field makes these
            // counts differ.
            EXPECT_EQ(field.Self().ChildCount(),
                      field.PlayerUnits().size() + field.BotUnits().size());
        }
        // Each class meets each speed as an enemy too.
        ++match;
    }
}

} // namespace
} // namespace vex
