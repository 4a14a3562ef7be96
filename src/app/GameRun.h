#pragma once

#include <cstdint>
#include <string>

namespace vex {

/// The game's life on the open profile, from its first scene to its last save. The window and the
/// driver share it, so that a script sees what a player would.
class GameRun {
public:
    static constexpr const char* kFirstScene = "Loading";
    static constexpr const char* kSimulatorScene = "Simulator";

    /// Builds `scene` and runs its first hooks; an empty name starts on an empty scene.
    /// Throws `DataError` when the scene cannot be read.
    GameRun(const std::string& scene, std::uint64_t seed);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    /// Runs the pause, disable and destroy hooks, and saves.
    ~GameRun();

    /// Going to the background ends a press, runs the pause hooks, holds the sound and saves.
    void SetBackground(bool background);
    bool IsInBackground() const { return _background; }

private:
    bool _background = false;
};

} // namespace vex
