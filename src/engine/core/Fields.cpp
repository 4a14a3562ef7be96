/*
 * Matches the members of a JSON object with the fields that a description declares, and reads
 * basic values, enums and lists. Fill runs the description, in which each field takes its member
 * through Claim, and then looks for members left over. Faults gain the field or item on their way
 * out, so nested ones spell out a path.
 */
#include "engine/core/Fields.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

namespace vex {

Fields::Fields(const Source& source)
    : _source(&source), _claimed(source.json.Members().size()), _unclaimed(_claimed.size()) {}

const Json* Fields::Claim(std::string_view name) {
    // Also the way out when only a handler is wanted: nothing was counted then, and the source is
    // null.
    if (_unclaimed == 0)
        return nullptr;
    const std::vector<Json::Member>& members = _source->json.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A claimed member is passed over, so a repeated name stays unclaimed and Fill reports it.
        if (members[i].first != name || _claimed[i])
            continue;
        _claimed[i] = true;
        --_unclaimed;
        // Remembered until the next claim, so that Fill can name the member whose reading failed.
        _current = members[i].first;
        // A null member still counts as claimed and is not reported as unknown.
        return members[i].second.IsNull() ? nullptr : &members[i].second;
    }
    return nullptr;
}

void Fields::Fill(const std::function<void()>& describe) {
    try {
        describe();
    } catch (const DataError& fault) {
        throw fault.Within(_current);
    }
    for (std::size_t i = 0; i < _claimed.size() && !_source->lenient; ++i)
        if (!_claimed[i])
            throw DataError(
                fmt::format("unknown field {}", Quoted(_source->json.Members()[i].first)));
}

void Read(const Source& source, bool& value) {
    value = source.json.AsBool();
}

void Read(const Source& source, int& value) {
    value = source.json.AsInt();
}

void Read(const Source& source, std::int64_t& value) {
    value = source.json.AsInt64();
}

void Read(const Source& source, float& value) {
    value = source.json.AsFloat();
}

void Read(const Source& source, double& value) {
    value = source.json.AsDouble();
}

void Read(const Source& source, std::string& value) {
    value = source.json.AsText();
}

void Read(const Source& source, Json& value) {
    value = source.json;
}

void Read(const Source& source, Vec2& value) {
    if (source.json.IsNumber()) {
        value = Vec2(source.json.AsFloat());
        return;
    }
    // Anything but a number has to be a list of exactly two.
    std::array<float, 2> pair{};
    Read(source, pair);
    value = {pair[0], pair[1]};
}

void Read(const Source& source, Color& value) {
    const std::optional<Color> color = Color::Parse(source.json.AsText());
    if (!color)
        throw DataError(fmt::format("{} is no colour", Quoted(source.json.AsText())));
    value = *color;
}

int ReadEnum(const Json& json, const EnumTable& table) {
    // A number that no entry has becomes its own digits, which match no name, so it fails below
    // like a misspelt name.
    const std::string name = json.IsNumber() ? table.NameOf(json.AsInt()) : json.AsText();
    if (const std::optional<int> value = table.ValueOf(name))
        return *value;
    std::string choices;
    for (const auto& entry : table.Entries())
        choices += " " + entry.first;
    throw DataError(fmt::format("{} is none of{}", Quoted(name), choices));
}

void ReadItems(const Source& source, const std::function<void(const Source&)>& read) {
    const std::vector<Json>& items = source.json.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            read(source.With(items[i]));
        } catch (const DataError& fault) {
            throw fault.Within(fmt::format("item {}", i));
        }
    }
}

} // namespace vex
