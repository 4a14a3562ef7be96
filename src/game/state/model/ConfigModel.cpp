/*
 * Reads the configuration files into tables shared for the whole run, and answers lookups in the
 * unit catalogue and the skins. The catalogue is keyed by the text of `UnitClass`, and the troop
 * lookups all end in one overload that checks class and level. They return pointers into the
 * catalogue, which other code keeps and compares, so it is filled once, before the first lookup. A
 * failed lookup gives null or empty text, whereas a failed load throws.
 */
#include "game/state/model/ConfigModel.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "game/config/ConfigFile.h"
#include "game/config/GameConstant.h"

namespace vex {

using namespace GameConstant;

namespace {

// The type of the destination selects how the file is read. If reading throws, the table keeps its
// former content.
template <class Table>
void Load(Table& table, std::string_view name) {
    table = LoadConfigFile<Table>(name);
}

// The map's transparent comparison lets a `string_view` be looked up without building a string.
const UnitGroupConfig* FindClass(std::string_view className) {
    const auto entry = ConfigModel::unitSystem.find(className);
    return entry == ConfigModel::unitSystem.end() ? nullptr : &entry->second;
}

} // namespace

void ConfigModel::LoadUnitConfig() {
    if (!unitSystem.empty())
        return;
    for (const std::string& file : Assets::List(std::string("config/") + FOLDER_CONFIG_UNIT)) {
        UnitGroupConfig entry = UnitGroupConfig::Load(file);
        // Taken before `entry` is moved from, and needed again for the error.
        const std::string className = ToString(entry.unitClass);
        // `emplace` keeps the first record of a class, so a second one is reported with its file
        // instead of being lost silently.
        if (!unitSystem.emplace(className, std::move(entry)).second)
            throw DataError(className + " is in the catalogue twice").Within(file);
    }
}

void ConfigModel::LoadLevelConfig() {
    Load(battleLevelConfig, "battle-levels");
    Load(bossLevelConfig, "boss-levels");
    // Levels count from 0: with 50 levels the last is 49, and an empty list gives -1.
    maxLevel = Count(battleLevelConfig.levels) - 1;
}

void ConfigModel::LoadChestConfig() {
    Load(listChestConfig, PATH_CONFIG_CHEST);
}

void ConfigModel::LoadPackPriceConfig() {
    Load(listPricePackConfig, PATH_CONFIG_PACK_PRICE);
}

void ConfigModel::LoadLevelProgressInfoConfig() {
    Load(listLevelProgressInfoConfig, PATH_CONFIG_LEVEL_PROGRESS);
}

void ConfigModel::LoadMissionConfig() {
    Load(listMissionDailyConfig, PATH_CONFIG_MISSION_DAILY);
    Load(listMissionWeeklyConfig, PATH_CONFIG_MISSION_WEEKLY);
    Load(listMissionRewardFreeConfig, PATH_CONFIG_MISSION_REWARD_FREE);
    Load(listMissionRewardPremiumConfig, PATH_CONFIG_MISSION_REWARD_PREMIUM);
    // Only the `data` member comes from this file, so the load targets it and not the whole
    // struct.
    Load(allLevelDataConfig.data, PATH_CONFIG_LEVEL);
    Log::Info("rrrrrrrrrrrrrrrrrrrr: {}", allLevelDataConfig.data.size());
}

void ConfigModel::LoadDesignerConfig() {
    Load(skinConfig, "skins");
    Load(luckySpinConfig, "lucky-spin");
    Load(recruitCampConfig, "recruit-camp");
    Load(backgroundConfig, "backgrounds");
    Load(heroConfig, "heroes");
    Load(troopSkillConfig, "troop-skills");
    Load(idleRewardConfig, "idle-reward-config");
}

// "SwordMan-3" gives level 3 and "SwordMan-0" is raised to level 1, while "SwordMan" and
// "SwordMan-x" give null. The clamp only bounds the number; the class may still be unknown, which
// the next overload answers with null.
const UnitGroupInfo* ConfigModel::GetUnitGroupInfoFromSystem(std::string_view name) {
    const std::vector<std::string> parts = Split(name, '-');
    const std::optional<int> level = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!level)
        return nullptr;
    return GetUnitGroupInfoFromSystem(parts[0], std::clamp(*level, 1, MAX_UNIT_LEVEL));
}

const UnitGroupInfo* ConfigModel::GetUnitGroupInfoFromSystem(std::string_view className,
                                                             int level) {
    const UnitGroupConfig* entry = FindClass(className);
    // Levels start at 1 and the records at 0, so level 3 is `unitInfos[2]`. Unlike the overload
    // that takes a text, this one refuses a level out of range.
    if (!entry || level < 1 || level > Count(entry->unitInfos))
        return nullptr;
    return &entry->unitInfos[level - 1];
}

const UnitGroupInfo* ConfigModel::GetUnitGroupInfoFromSystem(UnitClass unitClass, int level) {
    // `ToString` also made the keys in `LoadUnitConfig`, so the spellings agree.
    return GetUnitGroupInfoFromSystem(ToString(unitClass), level);
}

std::string ConfigModel::GetUnitSkillTitleFromSystem(std::string_view className) {
    const UnitGroupConfig* entry = FindClass(className);
    return entry ? entry->unitSkillTitle : "";
}

std::string ConfigModel::GetUnitSkillDescFromSystem(std::string_view className) {
    const UnitGroupConfig* entry = FindClass(className);
    return entry ? entry->unitSkillDesc : "";
}

std::string ConfigModel::GetSkinAnimationAsset(UnitClass unitClass, SkinType skinType, Team team) {
    // The first skin that matches both class and type wins. `Team::Bot` gets the red asset, any
    // other team the blue one.
    for (const SkinConfigData& entry : skinConfig.skinConfigs)
        for (const SkinData& skin : entry.skins)
            if (entry.unitClass == unitClass && skin.skinType == skinType)
                return team == Team::Bot ? skin.redAnimationAsset : skin.blueAnimationAsset;
    return "";
}

} // namespace vex
