// The command that measures frames.

#include "drive/Commands.h"
#include "drive/Stage.h"

#include <SDL_render.h>

#include <ctime>

namespace vex {
namespace {

/// Remembers the longest lap, in milliseconds on one of the system's clocks.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock) : _clock(clock), _lapStart(Now()) {}

    void Start() { _lapStart = Now(); }
    void Lap() {
        const double now = Now();
        _longest = std::max(_longest, now - std::exchange(_lapStart, now));
    }
    double Longest() const { return _longest; }

private:
    double Now() const {
        timespec now{};
        clock_gettime(_clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }

    clockid_t _clock;
    double _lapStart;
    double _longest = 0;
};

/// Reading a pixel back waits until the device has really drawn.
void DrawToTheEnd(Stage& stage) {
    stage.renderer.DrawFrame();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(stage.window.Target(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
}

void Timed(Call& call) {
    call.driver.Game();
    Stage& stage = Stage::Get();
    Stopwatch passed(CLOCK_MONOTONIC);
    Stopwatch worked(CLOCK_THREAD_CPUTIME_ID);
    // A frame is timed from its step to its drawing's end: the driver's own tests between two
    // frames, such as an `until` looking for a control, are none of the game's work.
    const Subscription stepping = call.driver.onStep.Subscribe([&] {
        passed.Start();
        worked.Start();
    });
    const Subscription drawing = call.driver.onFrame.Subscribe([&] {
        DrawToTheEnd(stage);
        passed.Lap();
        worked.Lap();
    });
    RunCommand(call.driver, call.arguments, call.answer);
    call.answer.Set("longestFrameMs", passed.Longest());
    call.answer.Set("longestWorkMs", worked.Longest());
    call.answer.Set("textureBytes", static_cast<std::int64_t>(stage.renderer.TextureBytes()));
}

[[maybe_unused]] const bool kAdded = AddCommands({{"timed COMMAND...", Timed}});

} // namespace
} // namespace vex
