#include "game/config/LevelConfig.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

/// The name comes from a remote value, so it must not be able to spell a path.
bool IsPlainName(std::string_view name) {
    return std::ranges::all_of(
        name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

} // namespace

void LevelConfig::Describe(Fields& fields) {
    fields("levels", levels);
    fields("levelTemplate", levelTemplate);
}

bool LevelConfig::SetLevelSourceFile(int level, std::string_view fileName) {
    const std::string name = GameConstant::PATH_LEVELS + std::string(fileName);
    if (level < 0 || level >= Count(levels) || !IsPlainName(fileName) || !Template::Exists(name))
        return false;
    levels[level] = name;
    return true;
}

void LevelBossConfig::Describe(Fields& fields) {
    fields("levels", levels);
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

const BackgroundData* BackgroundConfig::GetBackground(int level) const {
    const BackgroundData* reached = nullptr;
    for (const BackgroundData& background : backgrounds)
        if (background.levelUnlocked <= level)
            reached = &background;
    return reached;
}

} // namespace vex
