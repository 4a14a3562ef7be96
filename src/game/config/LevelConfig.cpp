/*
 * Describes the level, milestone and background tables, swaps the template of a single level, and
 * finds the background for a level. Normal and boss levels swap through the same `ReplaceLevel`
 * and differ only in the folder.
 */
#include "game/config/LevelConfig.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

bool ReplaceLevel(std::vector<std::string>& levels, int level, const char* folder,
                  std::string_view fileName) {
    const std::string name = folder + std::string(fileName);
    // The order counts: the name must be plain before `Template::Exists` is asked, so one with a
    // slash or a dot is refused without a lookup. The range check also guards the indexing below.
    if (level < 0 || level >= Count(levels) || !IsPlainFileName(fileName) ||
        !Template::Exists(name))
        return false;
    // The folder is stored with the name, because the table's entries go to `Template::Load` as
    // they are.
    levels[level] = name;
    return true;
}

} // namespace

bool IsPlainFileName(std::string_view name) {
    // The character is taken as unsigned because `std::isalnum` is undefined for negative values,
    // which a plain `char` may hold.
    return std::ranges::all_of(
        name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

void LevelConfig::Describe(Fields& fields) {
    fields("levels", levels);
    fields("levelTemplate", levelTemplate);
}

bool LevelConfig::SetLevelSourceFile(int level, std::string_view fileName) {
    return ReplaceLevel(levels, level, GameConstant::PATH_LEVELS, fileName);
}

void LevelBossConfig::Describe(Fields& fields) {
    fields("levels", levels);
}

bool LevelBossConfig::SetLevelSourceFile(int level, std::string_view fileName) {
    return ReplaceLevel(levels, level, GameConstant::PATH_BOSS_LEVELS, fileName);
}

void LevelProgressConfigs::Describe(Fields& fields) {
    fields("level", level);
    fields("levelDifficulty", levelDifficulty);
    fields("gold", gold);
    fields("diamond", diamond);
    fields("chestType", chestType);
    fields("rewardChose", rewardChose);
}

void ListLevelProgressConfig::Describe(Fields& fields) {
    fields("levelProgressConfigs", levelProgressConfigs);
}

void BackgroundData::Describe(Fields& fields) {
    fields("levelUnlocked", levelUnlocked);
    fields("backgroundSprite", backgroundSprite);
    fields("campSprite", campSprite);
}

void BackgroundConfig::Describe(Fields& fields) {
    fields("backgrounds", backgrounds);
}

// Each match replaces the one before, so the result is right only for a list in ascending order.
// With lands from levels 0, 10 and 25, level 12 gives the second. The pointer leads into
// `backgrounds`.
const BackgroundData* BackgroundConfig::GetBackground(int level) const {
    const BackgroundData* reached = nullptr;
    for (const BackgroundData& background : backgrounds)
        if (background.levelUnlocked <= level)
            reached = &background;
    return reached;
}

} // namespace vex
