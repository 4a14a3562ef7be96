/*
 * Tells its listeners how much time has passed, once per frame, and also after each `Sleep`,
 * because no frame runs while a wait blocks the loop.
 */
#include "game/bundles/DownloadClock.h"

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

#include <chrono>
#include <thread>

namespace vex {

void DownloadClock::Sleep(int milliseconds) {
    const std::chrono::milliseconds duration(milliseconds);
    std::this_thread::sleep_for(duration);
    // Transfers move on before the tick, so listeners judge the newest progress.
    WebRequest::Poll();
    onTick.Raise(std::chrono::duration<float>(duration).count());
}

void DownloadClock::OnUpdate() {
    onTick.Raise(Time::RealDelta());
}

} // namespace vex
