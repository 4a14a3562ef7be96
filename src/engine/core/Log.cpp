/*
 * Passes lines to one shared spdlog logger and keeps the latest errors in memory until
 * `TakeErrors` empties them. Standard error is the first sink and the file is added behind it, an
 * order that `SetConsoleLevel` relies on.
 */
#include "engine/core/Log.h"

#include "engine/core/RegularFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace vex::Log {
namespace {

// With the one older file that the sink keeps, the log stays near 2 MiB.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxKeptErrors = 100;

struct State {
    spdlog::logger logger{"vexmarch", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::vector<std::string> errors;

    State() {
        logger.set_pattern("%l: %v");
        logger.flush_on(spdlog::level::warn);
    }
};

State& Shared() {
    static State state;
    return state;
}

spdlog::level::level_enum Translate(Level level) {
    // Indexed by the value of `Level`, so the order must match its declaration.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

} // namespace

void Write(Level level, const std::string& line) {
    State& state = Shared();
    state.logger.log(Translate(level), spdlog::string_view_t(line));
    if (level != Level::Error)
        return;
    // The 101st error pushes out the oldest.
    if (state.errors.size() == kMaxKeptErrors)
        state.errors.erase(state.errors.begin());
    state.errors.push_back(line);
}

void OpenFile(const std::string& path) {
    try {
        // Writes nothing, but creates a missing file and throws if the path is not a regular file,
        // before spdlog opens it.
        RegularFile::Append(path, "");
    } catch (const std::runtime_error& fault) {
        Warning("no log file: {}", fault.what());
        return;
    }
    try {
        Shared().logger.sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, 1));
    } catch (const spdlog::spdlog_ex& fault) {
        Warning("no log file: {}", fault.what());
    }
}

void SetConsoleLevel(Level level) {
    Shared().logger.sinks().front()->set_level(Translate(level));
}

std::vector<std::string> TakeErrors() {
    return std::exchange(Shared().errors, {});
}

} // namespace vex::Log
