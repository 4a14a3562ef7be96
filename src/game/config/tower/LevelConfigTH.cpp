/*
 * Keeps the list of level names apart from the levels themselves: `Shipped` fills it,
 * `SetLevelSourceFile` may swap single entries, and `Load` then parses them in order. A swap made
 * after `Load` does not reach the `CastleLevel` already returned.
 */
#include "game/config/tower/LevelConfigTH.h"

#include "engine/core/Assets.h"
#include "engine/core/Numbers.h"
#include "game/config/GameConstant.h"
#include "game/config/LevelConfig.h"

namespace vex {

LevelConfigTH LevelConfigTH::Shipped() {
    LevelConfigTH table;
    for (const std::string& file : Assets::List("levels/tower"))
        table.levels.push_back("tower/" + file);
    return table;
}

bool LevelConfigTH::IsExistAssetLevel(int level) const {
    return level >= 0 && level < Count(levels);
}

bool LevelConfigTH::SetLevelSourceFile(int level, std::string_view fileName) {
    const std::string name = GameConstant::PATH_LEVEL_CONFIG + std::string(fileName);
    // All three tests come before the write, so a refusal leaves the entry alone and the index
    // below is valid.
    if (!IsExistAssetLevel(level) || !IsPlainFileName(fileName) ||
        !Assets::Exists("levels/" + name + ".json"))
        return false;
    levels[level] = name;
    return true;
}

CastleLevel LevelConfigTH::Load() const {
    CastleLevel table;
    // One bad file ends the whole load, with no partial table.
    for (const std::string& name : levels)
        table.levels.push_back(CastleModeConfig::Load(name));
    return table;
}

} // namespace vex
