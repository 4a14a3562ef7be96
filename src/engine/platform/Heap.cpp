#include "engine/platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <thread>
#include <utility>

namespace vex {
namespace {

constexpr int kHugePage = 2 << 20;

/// Not so under a sanitizer, which keeps a heap of its own.
bool gShared = false;

} // namespace

void ShareOneHeap() {
    // Large blocks would otherwise come fresh from the system each time, and go straight back.
    if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, 2 * kHeapWarmBytes) != 1)
        return;
    // Pictures are read on other threads and freed on this one; a heap of their own would keep
    // what they had, where this thread could not use it again.
    mallopt(M_ARENA_MAX, 1);
    gShared = true;
}

std::future<void> WarmHeap(int bytes) {
    std::promise<void> warmed;
    std::future<void> ready = warmed.get_future();
    char* const block =
        gShared ? static_cast<char*>(std::aligned_alloc(kHugePage, bytes)) : nullptr;
    if (!block) {
        warmed.set_value();
        return ready;
    }
    madvise(block, bytes, MADV_HUGEPAGE);
    // This changes no byte, so the heap may hand the pages out meanwhile.
    std::thread([block, bytes, warmed = std::move(warmed)]() mutable {
        for (int offset = 0; offset < bytes; offset += kHugePage)
            madvise(block + offset, kHugePage, MADV_POPULATE_WRITE);
        // The huge pages stay, but once the heap has given them back, a page touched again comes
        // 4 KB at a time: a fresh huge page would have the system clear 2 MB in the frame that
        // touched it, where it needed a few pages.
        madvise(block, bytes, MADV_NOHUGEPAGE);
        warmed.set_value();
    }).detach();
    std::free(block);
    return ready;
}

void TrimHeap() {
    if (gShared)
        malloc_trim(0);
}

} // namespace vex
