/*
 * Turns failed flushes and damaged saves into messages for the player, holding back repeats by the
 * time of the last one told.
 */
#include "game/state/SaveTrouble.h"

#include <fmt/core.h>

#include <filesystem>

namespace vex {

std::optional<std::string> SaveTrouble::AfterFlush(const std::string& reason, double now) {
    if (reason.empty()) {
        _toldAt.reset();
        return std::nullopt;
    }
    // Told at 100, a failure stays silent until 280. Silent calls leave `_toldAt` alone, so
    // frequent failures cannot postpone the repeat.
    if (_toldAt && now - *_toldAt < kRepeatSeconds)
        return std::nullopt;
    _toldAt = now;
    return fmt::format("Your progress can't be saved: {}.", reason);
}

std::optional<std::string> SaveTrouble::AfterLoad(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    return fmt::format(
        "Your save was damaged. It is kept beside the new one as {}, and a new game begins.",
        std::filesystem::path(path).filename().string());
}

} // namespace vex
