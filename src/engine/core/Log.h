#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <vector>

/// The log: standard error, and a size-bounded file once one is named.
namespace vex::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);
/// Also writes to `path` from now on. A file that cannot be written is only warned about.
void OpenFile(const std::string& path);
/// Keeps lines below `level` off standard error.
void SetConsoleLevel(Level level);
/// The latest errors since the last call. Tests and the driver fail on those they do not expect.
std::vector<std::string> TakeErrors();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs game code so that a fault in it costs that one step and a logged error, not the game.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& fault) {
        Write(Level::Error, fault.what());
    }
}

} // namespace vex::Log
