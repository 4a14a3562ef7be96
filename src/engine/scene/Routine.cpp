/*
 * Runs coroutines across frames, each started one as a RoutineRun that holds a stack of nested
 * routines. Step resumes the innermost until it records a wait through `await_transform`, and an
 * awaited routine is pushed on top instead. The two resume passes step the runs whose wait is over
 * and then erase the stopped ones. `runs` owns them, while handles hold weak pointers and just set
 * a flag.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <vector>

namespace vex {

/// A started routine with the routines that it is waiting inside, innermost last.
struct RoutineRun {
    std::vector<Routine> stack;
    Wait wait = NextFrame();
    std::int64_t waitFrame = 0;
    double waitEnd = 0;
    bool waiting = false;
    bool stopped = false;

    void Push(Routine routine) {
        // Set before the first resume, because `await_transform` reaches the run through this
        // pointer.
        routine._frame.promise().run = this;
        stack.push_back(std::move(routine));
    }

    void Begin(Wait next) {
        wait = next;
        waiting = true;
        waitFrame = Time::Frame();
        waitEnd = next.amount + (next.kind == Wait::Kind::GameTime ? Time::Now() : Time::Real());
    }

    bool IsDue() const {
        // Frame steps are rounded, so six tenths of a second must not need a thirty-seventh frame.
        constexpr double slack = 1e-5;
        // A wait ends in a later frame at the earliest, so `Seconds(0)` and `Frames(0)` both act
        // like `NextFrame()`.
        const auto frames = static_cast<double>(Time::Frame() - waitFrame);
        switch (wait.kind) {
        case Wait::Kind::GameTime:
            return frames > 0 && Time::Now() >= waitEnd - slack;
        case Wait::Kind::RealTime:
            return frames > 0 && Time::Real() >= waitEnd - slack;
        case Wait::Kind::Frames:
            return frames > 0 && frames >= wait.amount;
        case Wait::Kind::EndOfFrame:
            // Never due here, as ResumeAtEndOfFrame picks these by their kind.
            break;
        }
        return false;
    }

    void Step() {
        waiting = false;
        // A resume that neither waits nor stops has pushed an inner routine or finished one, so
        // the loop goes on at once with the new top. Awaiting a routine thus costs no frame of its
        // own.
        while (!waiting && !stopped) {
            // A copy of the handle, since the resumed routine may push onto `stack` and move its
            // elements.
            const auto frame = stack.back()._frame;
            frame.resume();
            if (!frame.done())
                continue;
            // Taken out before the pop, which destroys the promise that holds it.
            const std::exception_ptr fault = frame.promise().fault;
            stack.pop_back();
            // A fault ends the whole run: the outer routines are not resumed and cannot catch it.
            stopped = stopped || fault || stack.empty();
            if (fault)
                Log::Guarded([&] { std::rethrow_exception(fault); });
        }
    }

    ~RoutineRun() {
        // Innermost first, as an inner frame may refer to locals of the one awaiting it. The
        // vector alone promises no such order.
        while (!stack.empty())
            stack.pop_back();
    }
};

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

/// Routines that start meanwhile have had their first step, and wait for the next pass.
template <class IsDue>
void ResumeWhere(IsDue isDue) {
    // A step may start routines and so grow `runs`, hence an index and a fixed count. Stopped runs
    // stay in place until the loop is over, so the indices hold.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        if (RoutineRun& run = *runs[i]; !run.stopped && isDue(run))
            run.Step();
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

Routine UntilEnded(RoutineHandle other) {
    while (other.IsRunning())
        co_await NextFrame();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = _run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<RoutineRun> run = _run.lock())
        run->stopped = true;
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait NextFrame() {
    return Frames(1);
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

Routine Until(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

Routine Routine::promise_type::get_return_object() {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run->Begin(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    run->Push(std::move(inner));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(UntilEnded(other));
}

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

RoutineHandle Routines::Start(Routine routine, const std::function<void(RoutineHandle)>& keep) {
    // A shared pointer of its own, as the first step may start more routines and reallocate
    // `runs`. If `keep` stops the run, Step resumes nothing.
    const std::shared_ptr<RoutineRun> run = runs.emplace_back(std::make_shared<RoutineRun>());
    run->Push(std::move(routine));
    keep(RoutineHandle(run));
    run->Step();
    return RoutineHandle(run);
}

void Routines::Resume() {
    ResumeWhere([](const RoutineRun& run) { return run.IsDue(); });
}

void Routines::ResumeAtEndOfFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
}

} // namespace vex
