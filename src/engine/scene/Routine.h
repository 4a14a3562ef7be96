#pragma once

#include "engine/core/Event.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace vex {

struct RoutineRun;

/// A started routine. An empty or finished one is not running, and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself still finishes its current step.
    void Stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

/// What a routine waits for. Every wait lasts at least until the next chance to resume.
struct Wait {
    enum class Kind { GameTime, RealTime, Frames, EndOfFrame };

    Wait(Kind waitKind, double waitAmount) : kind(waitKind), amount(waitAmount) {}

    Kind kind;
    double amount;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Frames(int count);
Wait NextFrame();
Wait EndOfFrame();

/// Work spread over frames, written as a coroutine and run by `Component::StartRoutine`:
///
///     Routine Door::Open(float delay) {
///         co_await Seconds(delay);
///         co_await Until([this] { return _unlocked; });
///         co_await Swing();
///     }
///
/// Take arguments by value, and never make a capturing lambda a coroutine: neither a reference nor
/// a closure outlives the first wait. Awaiting a `RoutineHandle` waits for that routine's end.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr fault;

        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner);
        std::suspend_always await_transform(const RoutineHandle& other);
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Tests `condition` now and then once a frame. Capture by reference or only plain values.
Routine Until(std::function<bool()> condition);

/// The scheduler, driven by the frame loop.
namespace Routines {

/// Runs `routine` to its first wait. `keep` gets its handle before that, so it can stop itself.
RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& keep);
void Resume();
void ResumeAtEndOfFrame();

} // namespace Routines
} // namespace vex
