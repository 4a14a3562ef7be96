#pragma once

namespace vex {

/// Has the system supply, in the background, the memory that pictures will pass through, and keeps
/// it once it is freed, in one heap for every thread. The first touch of a page is most of what
/// loading a picture costs, and it would fall into the frame that first shows it.
void WarmHeap();

} // namespace vex
