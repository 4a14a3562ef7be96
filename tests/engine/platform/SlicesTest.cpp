#include "engine/platform/Slices.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/utsname.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace vex {
namespace {

/// The calling thread's turn on a core, in nanoseconds, where the system tells it.
std::optional<long long> OwnSlice() {
    std::ifstream scheduling("/proc/thread-self/sched");
    for (std::string line; std::getline(scheduling, line);)
        if (line.starts_with("se.slice"))
            return std::stoll(line.substr(line.find(':') + 1));
    return std::nullopt;
}

/// Linux takes a thread's own turn from 6.12 on.
bool SystemTakesSlices() {
    utsname system{};
    int major = 0;
    int minor = 0;
    return uname(&system) == 0 && std::sscanf(system.release, "%d.%d", &major, &minor) == 2 &&
           (major > 6 || (major == 6 && minor >= 12)) && OwnSlice();
}

TEST(Slices, ThreadsStartedAfterAskingTakeAShortTurnAtTheirOwnNiceness) {
    if (!SystemTakesSlices())
        GTEST_SKIP() << "this system gives no thread a turn of its own";
    std::optional<long long> before;
    std::optional<long long> asked;
    std::optional<long long> started;
    int niceness = 0;
    // On threads of its own, so that the test's other threads keep their turns.
    std::thread([&] {
        // A window that an earlier test made has asked for short turns for this one's threads.
        AskForSlices(0);
        // The calling thread's alone.
        setpriority(PRIO_PROCESS, 0, 5);
        before = OwnSlice();
        AskForShortSlices();
        asked = OwnSlice();
        std::thread([&] {
            started = OwnSlice();
            niceness = getpriority(PRIO_PROCESS, 0);
        }).join();
    }).join();
    EXPECT_EQ(asked, 100'000);
    EXPECT_GT(before, asked);
    EXPECT_EQ(started, asked);
    EXPECT_EQ(niceness, 5);
}

} // namespace
} // namespace vex
