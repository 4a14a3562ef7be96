#pragma once

#include <future>

namespace vex {

/// Makes one heap for every thread, which keeps what is freed in it for what comes next. It holds
/// for the threads that first ask for memory after it: a thread started before (the one that loads
/// the rasteriser's library) keeps a heap of its own, which later threads take over when it ends.
/// Made first of all in `main`, it took nothing off the peak and cost the title's longest frame 2
/// to 3 ms more work (docs/performance.md).
void ShareOneHeap();
/// About what a scene change reads and lets go of, so that it seldom needs fresh pages.
inline constexpr int kHeapWarmBytes = 64 << 20;

/// Has the system supply, in the background, so many bytes of the memory that pictures will pass
/// through, a multiple of 2 MB. The first touch of a page is most of what loading a picture costs,
/// and it would fall into the frame that first shows it. Gives when the memory is ready: a block
/// that is made while it is not yet would fault its pages beside the thread that warms them.
std::future<void> WarmHeap(int bytes = kHeapWarmBytes);
/// Gives the system back the pages that the heap holds free.
void TrimHeap();

} // namespace vex
