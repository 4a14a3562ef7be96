/*
 * Binds the members of each remote record to their JSON keys and finds the record that applies to
 * a level. The quoted names are part of the data format, so a member can be renamed freely but its
 * key can't. Two records also refuse negative amounts by throwing `DataError`. The lookups return
 * pointers into their own `data`, which hold only until that vector changes.
 */
#include "game/config/RemoteRecords.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace vex {

// Matches the `level` member, so the rows may come in any order and may leave gaps.
const LevelData* LevelDataConfig::GetLevelConfig(int level) const {
    const auto found = std::ranges::find(data, level, &LevelData::level);
    return found == data.end() ? nullptr : &*found;
}

const AllLevelData* AllLevelDataConfig::GetLevelConfig(int level) const {
    // An empty table would make the remainder below divide by zero, and a lower level would give a
    // negative index.
    if (data.empty() || level < kFirstLevel)
        return nullptr;
    // Position counts here, not the row's own `level`. With 50 rows, level 11 takes index 0, level
    // 60 index 49, and level 61 index 0 again.
    const int index = (level - kFirstLevel) % Count(data);
    Log::Info("fakeLevel: {}", index);
    Log::Info("fakeLevel: {}", data[index].level);
    return &data[index];
}

// Both ends of a range are inclusive and the first match wins: with 1 to 10 listed before 10 to
// 20, level 10 takes the delay of the first.
int ShowInterConfig::GetTimeDelay(int level, double timeShowInter) const {
    for (const ShowInterConfigData& range : data)
        if (range.start <= level && level <= range.end) {
            Log::Info("Time delay show inter: {}", range.time);
            return range.time;
        }
    Log::Info("MainModel.remoteConfigValue.timeShowInter: {}", timeShowInter);
    return Truncate(timeShowInter);
}

void ShowPopupConfig::Describe(Fields& fields) {
    fields("start", start);
    fields("repeat", repeat);
    fields("max", max);
}

void RateConfig::Describe(Fields& fields) {
    fields("common", common);
    fields("rare", rare);
    fields("epic", epic);
    fields("legendary", legendary);
}

void RateChestConfig::Describe(Fields& fields) {
    fields("novice", novice);
    fields("adept", adept);
}

void ChestGemData::Describe(Fields& fields) {
    fields("x1", x1);
    fields("x10", x10);
    if (x1 < 0 || x10 < 0)
        throw DataError("a price is negative");
}

void ChestGemConfig::Describe(Fields& fields) {
    fields("novice", novice);
    fields("adept", adept);
}

void RarityPowerFactorConfig::Describe(Fields& fields) {
    fields("common", common);
    fields("rare", rare);
    fields("epic", epic);
    fields("legendary", legendary);
}

void DifficultyMultiplierConfig::Describe(Fields& fields) {
    fields("easy", easy);
    fields("hard", hard);
    fields("veryHard", veryHard);
}

void MultiplierPowerBaseConfig::Describe(Fields& fields) {
    fields("old", old);
    fields("current", current);
}

void LevelData::Describe(Fields& fields) {
    fields("level", level);
    fields("difficulty", difficulty);
    fields("tank", tank);
    fields("dps", dps);
    fields("ad", ad);
    fields("support", support);
}

void LevelDataConfig::Describe(Fields& fields) {
    fields("data", data);
}

// Here `difficulty` is text, while in `LevelData` it is a number under the same key.
void AllLevelData::Describe(Fields& fields) {
    fields("level", level);
    fields("difficulty", difficulty);
    fields("tank", tank);
    fields("dps", dps);
    fields("ad", ad);
    fields("support", support);
    fields("gold", gold);
    fields("diamond", diamond);
    fields("nxGold", nxGold);
    fields("specialUnit", specialUnit);
    if (gold < 0 || diamond < 0 || nxGold < 0)
        throw DataError("a reward is negative");
}

void AllLevelDataConfig::Describe(Fields& fields) {
    fields("data", data);
}

void ShowInterConfigData::Describe(Fields& fields) {
    fields("start", start);
    fields("end", end);
    fields("time", time);
}

void ShowInterConfig::Describe(Fields& fields) {
    fields("data", data);
}

void BannerMode::Describe(Fields& fields) {
    fields("bannerMode", bannerMode);
    fields("customWidthRatio", customWidthRatio);
    fields("customHeightRatio", customHeightRatio);
}

} // namespace vex
