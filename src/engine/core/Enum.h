#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Declares, at namespace scope, an `enum class` that knows the names of its values:
/// `VEX_ENUM(Team, None = -1, Player, Bot);`
#define VEX_ENUM(Name, ...)                                                                        \
    enum class Name { __VA_ARGS__ };                                                               \
    inline const ::vex::EnumTable& TableOf(Name) {                                                 \
        static const ::vex::EnumTable table(#__VA_ARGS__);                                         \
        return table;                                                                              \
    }                                                                                              \
    static_assert(true)

namespace vex {

class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    /// The value's name, or its number when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, int>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<std::string, int>> _entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    TableOf(value);
};

template <NamedEnum E>
std::string ToString(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

/// The value with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : TableOf(E{}).Entries())
        values.push_back(static_cast<E>(entry.second));
    return values;
}

} // namespace vex
