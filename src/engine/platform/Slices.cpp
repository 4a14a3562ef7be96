#include "engine/platform/Slices.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace vex {
namespace {

/// The shortest that the system grants, against its 3 milliseconds or so: a thread that wakes
/// with a shorter turn than the running one's may take its core at once. Half a millisecond did
/// almost as well (docs/performance.md).
constexpr std::uint64_t kShortestSlice = 100'000;
constexpr std::uint32_t kOrdinaryPolicy = 0;

/// The system's first layout of a thread's scheduling.
struct Scheduling {
    std::uint32_t size = sizeof(Scheduling);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    /// Under the ordinary policy, the turn that the thread asks for.
    std::uint64_t runtime = 0;
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};
static_assert(sizeof(Scheduling) == 48);

} // namespace

void AskForSlices(std::uint64_t nanoseconds) {
    Scheduling scheduling;
    if (syscall(SYS_sched_getattr, 0, &scheduling, sizeof scheduling, 0) != 0 ||
        scheduling.policy != kOrdinaryPolicy)
        return;
    scheduling.size = sizeof scheduling;
    scheduling.runtime = nanoseconds;
    syscall(SYS_sched_setattr, 0, &scheduling, 0);
}

void AskForShortSlices() {
    AskForSlices(kShortestSlice);
}

} // namespace vex
