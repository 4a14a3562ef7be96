/*
 * Brings the game's static state back to a first start before each test, or again within one.
 */
#include "support/GameTest.h"

#include "engine/core/RunValue.h"
#include "engine/core/Time.h"

namespace vex {

GameTest::GameTest() {
    Restart();
}

void GameTest::Restart() {
    RunValues::Restore();
    MainModel::LoadResources();
}

void GameTest::RestartAt(std::string_view moment) {
    const std::int64_t ticks =
        DateTime::Parse(moment).value().Ticks() - DateTime::FromDate(1970, 1, 1).Ticks();
    // Ten ticks of 100 nanoseconds make one microsecond, the unit of the clock. It is set before
    // the restart, so that loading already sees the new moment.
    WallClock::Set(ticks / 10);
    Restart();
}

const UnitGroupInfo* GameTest::Troop(std::string_view name) {
    return MainModel::GetUnitGroupInfoFromSystem(name);
}

} // namespace vex
