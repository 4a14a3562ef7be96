#pragma once

#include "app/GameRun.h"
#include "drive/ErrorWatch.h"
#include "drive/EventRecord.h"
#include "drive/Script.h"
#include "drive/Words.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

namespace vex {

/// Plays the game without a window, one command a line. See docs/driver.md.
class Driver {
public:
    struct Options {
        /// Empty for standard input.
        std::string script;
        std::string scene;
        std::uint64_t seed = 1;
        /// The program's own, to start it again with.
        char** arguments = nullptr;
    };

    /// The profile must be open.
    explicit Driver(Options options);
    /// Runs to the end and returns the exit status.
    int Run();

    /// Starts the game unless it is running. Fails once it has closed.
    GameRun& Game();
    bool HasStarted() const { return _started; }
    bool HasClosed() const { return _started && !_game; }
    /// In the background only the clocks move. Stops early when the game quits.
    void RunFrames(std::int64_t count);
    void RunSeconds(double seconds);

    /// Reports a failure and carries on; the run will still end with status 1.
    void Flag(const std::string& failure);

    /// Closes the game as its window does.
    void Close();
    /// Ends the run once the current command has answered.
    void Stop() { _next = Next::Stop; }
    /// Then carries on in a fresh process, running no more hooks in this one.
    void Restart() { _next = Next::Restart; }
    /// The same when the script has more lines; else the process just ends.
    void Kill() { _next = script.HasMore() ? Next::Restart : Next::Exit; }

    /// Raised before each frame of a running game, and after it.
    Event<> onStep;
    Event<> onFrame;
    Script script;
    ErrorWatch errors;
    EventRecord events;
    /// Where the pointer is, while it is held.
    std::optional<Vec2> finger;

private:
    enum class Next { Line, Stop, Restart, Exit };

    bool IsScripted() const { return !_options.script.empty(); }
    bool RunLine();
    void WatchErrors();
    void Complain(const std::string& message) const;
    int Finish();
    [[noreturn]] void HandOver();
    bool TakeOver();

    Options _options;
    std::optional<GameRun> _game;
    bool _started = false;
    Next _next = Next::Line;
    /// How many failures `Flag` reported, in this process and those before it.
    int _flagged = 0;
    /// Errors that the current command's answer is to list.
    Json _logged = Json::Array();
};

} // namespace vex
