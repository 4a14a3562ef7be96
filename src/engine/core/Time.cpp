/*
 * Holds one set of clocks for the whole program. `Advance` moves them once a frame, and the
 * getters of `Time` only read what it left. The wall clock asks the system until it is set, and
 * from then on takes its steps from `Advance` as well.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace vex {
namespace {

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double real = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int suspensions = 0;
    std::optional<std::int64_t> wall;
} clocks;

} // namespace

float Time::Delta() {
    return clocks.delta;
}

float Time::RealDelta() {
    return clocks.realDelta;
}

double Time::Now() {
    return clocks.now;
}

double Time::Real() {
    return clocks.real;
}

std::int64_t Time::Frame() {
    return clocks.frame;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    clocks.scale = std::max(0.0f, scale);
}

void Time::Suspend() {
    ++clocks.suspensions;
}

void Time::Resume() {
    clocks.suspensions = std::max(0, clocks.suspensions - 1);
}

void Time::Advance(float seconds) {
    // Only the frame's deltas and game time are capped. A step of 0.5 at scale 2 gives a
    // `realDelta` of 0.1 and a `delta` of 0.2, while `real` and a set wall clock move by 0.5.
    clocks.realDelta = std::min(seconds, kMaxStep);
    clocks.delta = clocks.suspensions > 0 ? 0 : clocks.realDelta * clocks.scale;
    clocks.now += clocks.delta;
    clocks.real += seconds;
    ++clocks.frame;
    if (clocks.wall)
        *clocks.wall += std::llround(seconds * 1e6);
}

// This also drops open suspensions and hands the wall clock back to the system.
void Time::Reset() {
    clocks = {};
}

std::int64_t WallClock::UnixMicroseconds() {
    using namespace std::chrono;
    if (clocks.wall)
        return *clocks.wall;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int WallClock::UtcOffsetSeconds(std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    if (clocks.wall || !localtime_r(&moment, &local))
        return 0;
    return static_cast<int>(local.tm_gmtoff);
}

void WallClock::Set(std::int64_t unixMicroseconds) {
    clocks.wall = unixMicroseconds;
}

} // namespace vex
