/*
 * Pairs unlock levels with features and turns the troop unlock text into tables. Both feature
 * lists are rebuilt from the current members on every call by one helper, so equal indexes in them
 * match as long as no level changes between the two calls. The troop tables are replaced together,
 * after the whole text has been parsed.
 */
#include "game/config/RemoteConfigValue.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "game/config/Enums.h"

#include <algorithm>

namespace vex {
namespace {

using FeatureLevel = std::pair<std::int64_t, FeatureType>;

std::vector<FeatureLevel> SortedFeatures(const RemoteConfigValue& remote) {
    using enum FeatureType;
    // The listing order decides how ties end up. With Camp 2, Book 2 and Shop 1, and the rest
    // higher, the sort swaps Camp with Shop and gives Shop, Book, Camp, where a stable sort would
    // put Camp before Book.
    std::vector<FeatureLevel> features{
        {remote.levelUnlockFeatureCamp, Camp},
        {remote.levelUnlockFeatureBook, Book},
        {remote.levelUnlockFeatureShop, Shop},
        {remote.levelShowIdleReward, IdleReward},
        {remote.levelUnlockFeatureDailyReward, DailyReward},
        {remote.levelUnlockFeatureSpin, Spin},
        {remote.levelUnlockFeature3SlotsExtra, Extra3Slots},
        {remote.levelUnlockFeatureMission, Mission},
        {remote.levelUnlockButtonTower, Tower},
        {remote.levelUnlockFeatureBossFight, BossFight},
        {remote.levelUnlockFeature6SlotsExtra, Extra6Slots},
    };
    std::erase_if(features, [](const FeatureLevel& feature) { return feature.first < 0; });
    // Saves hold an index into the result, so ties must fall exactly as this sort leaves them.
    for (auto first = features.begin(); first != features.end(); ++first)
        for (auto later = first + 1; later != features.end(); ++later)
            if (later->first < first->first)
                std::iter_swap(first, later);
    return features;
}

} // namespace

std::vector<std::int64_t> RemoteConfigValue::LevelsUnlockFeature() const {
    std::vector<std::int64_t> levels;
    for (const auto& [level, feature] : SortedFeatures(*this))
        levels.push_back(level);
    return levels;
}

std::vector<FeatureType> RemoteConfigValue::ListFeature() const {
    std::vector<FeatureType> features;
    for (const auto& [level, feature] : SortedFeatures(*this))
        features.push_back(feature);
    return features;
}

void RemoteConfigValue::ParseLevelUnlockTroops(std::string_view value) {
    if (value.empty())
        return;
    // Filled in place of the members, so that a throw halfway through leaves the old tables
    // intact.
    TroopLevels lowerCase;
    TroopLevels asWritten;
    for (const std::string& item : Split(value, ',')) {
        const std::vector<std::string> parts = Split(item, '-');
        const std::optional<int> level = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!level)
            throw DataError("expected a class and a level, not \"" + item + "\"");
        // Duplicates are matched in lower case, so "Archer-3,archer-5" is refused.
        const std::string name = ToLower(parts[0]);
        if (std::ranges::count(lowerCase, name, &TroopLevels::value_type::first) > 0)
            throw DataError(parts[0] + " is named twice");
        lowerCase.emplace_back(name, *level);
        asWritten.emplace_back(parts[0], *level);
    }
    levelUnlockTroops = std::move(lowerCase);
    levelUnlockTroopsRaw = std::move(asWritten);
}

} // namespace vex
