#include "engine/platform/Heap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vex {
namespace {

/// How many of the process's mappings the system has been asked to back with huge pages.
int RangesAdvisedHuge() {
    std::ifstream maps("/proc/self/smaps");
    int advised = 0;
    for (std::string line; std::getline(maps, line);)
        if (line.starts_with("VmFlags:") && (line + ' ').find(" hg ") != std::string::npos)
            ++advised;
    return advised;
}

// Once the heap has given warmed pages back, the next touch of one on the game thread would have
// the system clear 2 MB for it, several milliseconds in a frame, where the frame needed 4 KB.
TEST(Heap, WarmedMemoryIsNoLongerAdvisedHugeOnceReady) {
    const int before = RangesAdvisedHuge();
    ShareOneHeap();
    WarmHeap(8 << 20).wait();
    EXPECT_EQ(RangesAdvisedHuge(), before);
}

} // namespace
} // namespace vex
