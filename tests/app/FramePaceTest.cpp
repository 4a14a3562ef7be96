/*
 * Checks the frame length chosen for a display rate, converted from nanoseconds to frames per
 * second.
 */
#include "app/FramePace.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(FramePace, IsAWholeNumberOfRefreshes) {
    // 119 / 2 gives 59.5 and 240 / 4 gives 60, while 0 and 30 are both expected to give 60.
    constexpr std::pair<int, double> rates[] = {{0, 60},     {30, 60},  {60, 60},  {75, 75},
                                                {119, 59.5}, {120, 60}, {144, 72}, {240, 60}};
    for (const auto& [display, frames] : rates)
        EXPECT_NEAR(1e9 / FrameTime(display).count(), frames, 0.01) << display;
}

} // namespace
} // namespace vex
