/*
 * Runs each line of the script as a command on the game and prints a JSON answer to it. A throw
 * from a command becomes a failed answer, which ends a scripted run; without a script the run goes
 * on. Commands set _next, and Run acts on it after the answer: it stops, exits, or hands its state
 * to a new process, whose constructor takes it over.
 */
#include "drive/Driver.h"

#include "drive/Commands.h"
#include "drive/Failure.h"
#include "drive/Look.h"
#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/Store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace vex {
namespace {

/// Names the open file in which a driver left its state for the next process.
constexpr const char* kHandOverVariable = "VEXMARCH_DRIVE_STATE";

} // namespace

// script is declared before _options and so reads options before the move. State that is taken
// over already holds the script, which is then not included again.
Driver::Driver(Options options) : script(options.script.empty()), _options(std::move(options)) {
    if (!TakeOver() && IsScripted())
        script.Include(_options.script);
}

int Driver::Run() {
    while (_next == Next::Line && script.Advance())
        if (!RunLine() && IsScripted())
            return 1;
    // What was handed over to the disk before a kill is there for the next process.
    if (_next == Next::Restart || _next == Next::Exit)
        Store::WaitForWrites();
    if (_next == Next::Restart)
        HandOver();
    // _Exit runs no destructors and no exit handlers, so the game ends without being closed.
    if (_next == Next::Exit)
        std::_Exit(Finish());
    // Closing first lets Finish see the errors that are logged on the way out.
    Close();
    return Finish();
}

GameRun& Driver::Game() {
    if (!_started)
        _game.emplace(_options.scene, _options.seed);
    // Stays true after a close, so that a closed game is not started a second time.
    _started = true;
    if (!_game)
        Fail("the game has closed");
    return *_game;
}

void Driver::RunFrames(std::int64_t count) {
    const bool asleep = Game().IsInBackground();
    for (; count > 0 && _game; --count) {
        if (asleep) {
            Time::Suspend();
            Time::Advance(Engine::kFrameSeconds);
            Time::Resume();
        } else {
            onStep.Raise();
            Engine::Step();
            onFrame.Raise();
        }
        // Close empties _game, which ends the loop; errors logged while closing are still watched
        // below.
        if (Application::IsQuitting())
            Close();
        WatchErrors();
    }
}

void Driver::RunSeconds(double seconds) {
    RunFrames(std::llround(seconds / Engine::kFrameSeconds));
}

void Driver::Close() {
    // The wall clock is read before the game goes and set again after, so that it still shows the
    // same moment.
    const std::int64_t now = WallClock::UnixMicroseconds();
    _game.reset();
    WallClock::Set(now);
}

bool Driver::RunLine() {
    Json answer = Json::Object({{"ok", true}});
    try {
        RunCommand(*this, SplitWords(script.Current().text), answer);
        if (_started)
            WatchErrors();
    } catch (const std::exception& fault) {
        // Replaces the answer, so members set before the throw are gone.
        answer = Json::Object({{"ok", false}, {"error", fault.what()}});
        if (_game)
            answer.Set("screen", Look::Summary());
        if (IsScripted())
            Complain(fmt::format("{}\n  {}\n  {}", Trim(script.Current().text), fault.what(),
                                 _game ? Look::Summary() : "the game is not running"));
    }
    if (!_logged.Items().empty())
        answer.Set("logged", std::exchange(_logged, Json::Array()));
    fmt::print("{}\n", answer.Dump());
    std::fflush(stdout);
    return answer.At("ok").AsBool();
}

void Driver::Flag(const std::string& failure) {
    ++_flagged;
    Complain(fmt::format("{}\n  {}", Trim(script.Current().text), failure));
}

void Driver::WatchErrors() {
    // In a script the first error throws and so fails the line; otherwise they gather in _logged
    // for the next answer.
    for (const std::string& error : errors.TakeUnexpected()) {
        if (IsScripted())
            Fail("an error was logged: {}", error);
        _logged.Items().emplace_back(error);
    }
}

void Driver::Complain(const std::string& message) const {
    fmt::print(stderr, "{}:{}: {}\n", script.Current().file, script.Current().number, message);
}

int Driver::Finish() {
    try {
        WatchErrors();
        if (IsScripted())
            errors.RequireAllSeen();
        return _flagged > 0;
    } catch (const std::exception& fault) {
        Complain(fmt::format("at the end: {}", fault.what()));
        return 1;
    }
}

void Driver::HandOver() {
    const std::string state = Json::Object({{"script", script.Save()},
                                            {"errors", errors.Save()},
                                            {"events", events.Save()},
                                            {"flagged", _flagged},
                                            {"clock", WallClock::UnixMicroseconds()}})
                                  .Dump();
    // Without the close-on-exec flag the descriptor survives execv, and the environment tells the
    // new process its number. execv returns only if it fails.
    const int file = memfd_create("state", 0);
    if (write(file, state.data(), state.size()) == std::ssize(state)) {
        setenv(kHandOverVariable, std::to_string(file).c_str(), true);
        execv("/proc/self/exe", _options.arguments);
    }
    Fail("cannot restart: {}", std::strerror(errno));
}

bool Driver::TakeOver() {
    const char* file = std::getenv(kHandOverVariable);
    if (!file)
        return false;
    std::string text;
    // Opening the path reads from the beginning, though the inherited descriptor itself stands at
    // the end of what was written. Just one line is read, so the state must hold no line breaks.
    std::getline(std::ifstream(fmt::format("/proc/self/fd/{}", file)), text);
    close(ParseInt(file).value_or(-1));
    const Json state = Json::Parse(text);
    script.Restore(state.At("script"));
    errors.Restore(state.At("errors"));
    events.Restore(state.At("events"));
    _flagged = state.At("flagged").AsInt();
    WallClock::Set(state.At("clock").AsInt64());
    return true;
}

} // namespace vex
