#include "engine/platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <thread>

namespace vex {
namespace {

constexpr int kHugePage = 2 << 20;
/// About what a scene change reads and lets go of, so that it seldom needs fresh pages.
constexpr int kWarmBytes = 32 * kHugePage;

/// Not so under a sanitizer, which keeps a heap of its own.
bool gShared = false;

} // namespace

void ShareOneHeap() {
    // Large blocks would otherwise come fresh from the system each time, and go straight back.
    if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, 2 * kWarmBytes) != 1)
        return;
    // Pictures are read on other threads and freed on this one; a heap of their own would keep
    // what they had, where this thread could not use it again.
    mallopt(M_ARENA_MAX, 1);
    gShared = true;
}

void WarmHeap() {
    if (!gShared)
        return;
    char* const block = static_cast<char*>(std::aligned_alloc(kHugePage, kWarmBytes));
    if (!block)
        return;
    madvise(block, kWarmBytes, MADV_HUGEPAGE);
    // This changes no byte, so the heap may hand the pages out meanwhile.
    std::thread([block] {
        for (int offset = 0; offset < kWarmBytes; offset += kHugePage)
            madvise(block + offset, kHugePage, MADV_POPULATE_WRITE);
    }).detach();
    std::free(block);
}

void TrimHeap() {
    if (gShared)
        malloc_trim(0);
}

} // namespace vex
