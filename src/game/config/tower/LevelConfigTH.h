#pragma once

#include "game/config/tower/CastleLevel.h"

namespace vex {

/// The files of the tower's levels, as names for `CastleModeConfig::Load`.
struct LevelConfigTH {
    std::vector<std::string> levels;

    /// The files of `levels/tower`, in the order of their names.
    static LevelConfigTH Shipped();

    bool IsExistAssetLevel(int level) const;
    /// Takes that level from "level-config/<fileName>". Changes nothing, and answers false, unless
    /// the level is in the table and the name is a plain one that a file has.
    bool SetLevelSourceFile(int level, std::string_view fileName);
    /// Reads every file, or throws `DataError`.
    CastleLevel Load() const;
};

} // namespace vex
