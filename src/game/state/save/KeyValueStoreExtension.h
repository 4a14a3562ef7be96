#pragma once

#include "engine/storage/Store.h"
#include "game/state/save/SaveText.h"

/// Keeps collections in the store, in the forms of `SaveText`. Nothing here flushes.
namespace vex::KeyValueStoreExtension {

/// `defaultValue` is the text that stands in for an absent key. Throws `DataError` for a text that
/// breaks the form; `SaveReader` is the forgiving way to read.
template <class T>
T Get(std::string_view key, std::string_view defaultValue) {
    T value{};
    SaveText::Decode(Store::GetString(key, defaultValue), value);
    return value;
}

template <class T>
void Set(std::string_view key, const T& value) {
    Store::SetString(key, SaveText::Encode(value));
}

inline constexpr auto& GetListString = Get<std::vector<std::string>>;
inline constexpr auto& SetListString = Set<std::vector<std::string>>;
inline constexpr auto& GetDictionary = Get<Counts>;
inline constexpr auto& SetDictionary = Set<Counts>;
inline constexpr auto& GetTupleList = Get<CountList>;
inline constexpr auto& SetTupleList = Set<CountList>;
inline constexpr auto& GetTupleForAutoGen = Get<ArmiesByLevel>;
inline constexpr auto& SetTupleForAutoGen = Set<ArmiesByLevel>;

} // namespace vex::KeyValueStoreExtension
