/*
 * Checks calendar arithmetic, the two epochs and strict parsing against a test clock that stands
 * at noon on March 12, 2030.
 */
#include "engine/core/DateTime.h"

#include "support/EngineTest.h"

namespace vex {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, KnowsTheCalendarAndBothEpochs) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.ToString(), "03/12/2030 12:00:00");
    EXPECT_EQ(now.DayOfWeek(), 2);
    EXPECT_EQ(DateTime::FromDate(2028, 12, 31).DayOfYear(), 366);
    // Month 0 is the December before, and a day past the month's end becomes its last: February 31
    // of the leap year 2028 gives 29.
    EXPECT_EQ(DateTime::FromDate(2030, 0, 31).ToString(), "12/31/2029 00:00:00");
    EXPECT_EQ(DateTime::FromDate(2028, 2, 31).Day(), 29);
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).ToFileTime(), 116'444'736'000'000'000);
    EXPECT_EQ(DateTime::FromFileTime(now.ToFileTime()), now);
    // Noon plus twelve hours is midnight on the next date, so half a day counts as one.
    EXPECT_EQ(now.AddSeconds(12 * 3600).DaysSince(now), 1);
    EXPECT_EQ(now.AddSeconds(1e30).Year(), 9999);
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime());
}

TEST_F(DateTimeTest, ParsesOnlyMomentsThatExist) {
    EXPECT_EQ(DateTime::Parse("03/12/2030 12:00:00"), DateTime::Now());
    EXPECT_EQ(DateTime::Parse("2030-03-12T12:00:00"), DateTime::Now());
    EXPECT_EQ(DateTime::Parse("2030-03-12"), DateTime::Now().Date());
    for (const char* text :
         {"", "soon", "02/30/2030", "13/01/2030", "03/12/2030 24:00:00", "0-1-1"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

} // namespace vex
