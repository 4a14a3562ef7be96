#pragma once

#include <optional>
#include <string>

namespace vex {

/// When and how the player hears that the game is not being saved: as soon as flushes start to
/// fail, again while they still fail a while later, and not at all once one succeeds.
class SaveTrouble {
public:
    static constexpr double kRepeatSeconds = 180;

    /// What to tell after a flush at `now`, in real seconds; `reason` is empty when it succeeded.
    std::optional<std::string> AfterFlush(const std::string& reason, double now);

    /// What to tell of a damaged save that was set aside as `path`; nothing when it is empty.
    static std::optional<std::string> AfterLoad(const std::string& path);

private:
    std::optional<double> _toldAt;
};

} // namespace vex
