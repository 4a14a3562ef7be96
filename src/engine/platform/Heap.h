#pragma once

namespace vex {

/// Makes one heap for every thread, which keeps what is freed in it for what comes next.
void ShareOneHeap();
/// Has the system supply, in the background, the memory that pictures will pass through. The first
/// touch of a page is most of what loading a picture costs, and it would fall into the frame that
/// first shows it.
void WarmHeap();
/// Gives the system back the pages that the heap holds free.
void TrimHeap();

} // namespace vex
