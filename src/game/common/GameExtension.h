#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/config/Counts.h"

#include <fmt/core.h>

#include <functional>

/// Reorders lists, and turns lists and maps into texts and back.
namespace vex::GameExtension {

/// Throws `std::out_of_range`, changing nothing, for an index outside the list.
template <class T>
std::vector<T>& Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
    return list;
}

/// By ascending key; not stable.
template <class T, class Key, class Less = std::less<>>
void Sort(std::vector<T>& list, Key key, Less less = {}) {
    std::ranges::sort(list, less, key);
}

/// Seeded from the clock, and not a fair shuffle: no item is left in its place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    RandomStream random(static_cast<std::uint32_t>(DateTime::Now().Ticks()));
    for (int i = Count(list) - 1; i >= 1; --i)
        Swap(list, i, random.Range(0, i - 1));
    return list;
}

/// "3,0,12" as numbers. Nothing when any piece is no whole number.
std::optional<std::vector<int>> ConvertListData(std::string_view content, char special);
/// "a:1,b:2" as pairs. Nothing when any piece is no such pair, or a key comes twice.
std::optional<CountList> ConvertDictionaryData(std::string_view content, char special,
                                               char dictionary);

/// The items of a list, or the pairs of a map as "key:value", joined by commas.
template <class Items>
std::string ParseData(const Items& items) {
    std::string text;
    for (const auto& item : items) {
        if constexpr (requires { item.second; })
            text += fmt::format("{}:{},", item.first, item.second);
        else
            text += fmt::format("{},", item);
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

/// Whether a point of the world lies strictly within the main camera's view.
bool PointInCameraView(Vec2 point);

} // namespace vex::GameExtension
