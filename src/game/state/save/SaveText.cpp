/*
 * Turns saved values into text and back. The separators nest: `/` parts the levels, `|` ends the
 * level's number, `;` parts the pairs and `:` parts a name from its number. Decoders that read
 * several parts collect them in a local and move it into the argument as their last step, so an
 * error midway leaves the caller's value whole. `Expect` and `SplitInTwo` raise those errors, with
 * the offending text in the message.
 */
#include "game/state/save/SaveText.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

namespace vex::SaveText {
namespace {

template <class T>
T Expect(const std::optional<T>& value, std::string_view text, std::string_view what) {
    if (!value)
        throw DataError(fmt::format("{} is no {}", Quoted(text), what));
    return *value;
}

int DecodeInt(std::string_view text) {
    return Expect(ParseInt(text), text, "whole number");
}

/// What comes before the first separator, and what follows it up to the next.
std::pair<std::string, std::string> SplitInTwo(std::string_view text, char separator) {
    const std::vector<std::string> parts = Split(text, separator);
    if (parts.size() < 2)
        throw DataError(fmt::format("{} lacks a '{}'", Quoted(text), separator));
    return {parts[0], parts[1]};
}

// "Archer:2" gives the name "Archer" and the number 2; a pair without a ':' or without a whole
// number throws.
CountList::value_type DecodePair(std::string_view text) {
    const auto [name, number] = SplitInTwo(text, ':');
    return {name, DecodeInt(number)};
}

} // namespace

// An empty list and a list of one empty item both come out as an empty text, so the difference is
// lost on reading.
std::string Encode(const std::vector<std::string>& list) {
    return Join(list, ",");
}

void Decode(std::string_view text, std::vector<std::string>& list) {
    list = Split(text, ',');
}

std::string Encode(const CountList& list) {
    std::vector<std::string> pairs;
    for (const auto& [name, number] : list)
        pairs.push_back(fmt::format("{}:{}", name, number));
    return Join(pairs, ";");
}

void Decode(std::string_view text, CountList& list) {
    CountList read;
    // `Split` makes one empty item of an empty text, and `DecodePair` would refuse it. Without
    // this check an empty list could not be read back.
    if (!text.empty())
        for (const std::string& pair : Split(text, ';'))
            read.push_back(DecodePair(pair));
    list = std::move(read);
}

std::string Encode(const Counts& counts) {
    return Encode(counts.Entries());
}

void Decode(std::string_view text, Counts& counts) {
    CountList list;
    Decode(text, list);
    Counts read;
    // A repeated name is refused, not merged: "Archer:1;Archer:2" reads as a `CountList` but
    // throws here.
    for (const auto& [name, number] : list)
        if (!read.AddIfAbsent(name, number))
            throw DataError(fmt::format("{} occurs twice", Quoted(name)));
    counts = std::move(read);
}

std::string Encode(const ArmiesByLevel& armies) {
    std::vector<std::string> entries;
    for (const auto& [level, troops] : armies)
        entries.push_back(fmt::format("{}|{}{}", level, Encode(troops), troops.empty() ? "" : ";"));
    return Join(entries, "/");
}

void Decode(std::string_view text, ArmiesByLevel& armies) {
    ArmiesByLevel read;
    for (const std::string& entry : Split(text, '/')) {
        // An empty text, or a `/` at the end, leaves an empty entry that stands for no level.
        if (entry.empty())
            continue;
        const auto [level, pairs] = SplitInTwo(entry, '|');
        // This reference is used only within the current turn of the loop, before the next
        // `emplace_back` could move the entries.
        CountList& troops = read.emplace_back(DecodeInt(level), CountList()).second;
        for (const std::string& pair : Split(pairs, ';'))
            if (!pair.empty())
                troops.push_back(DecodePair(pair));
    }
    armies = std::move(read);
}

std::string Encode(const std::map<int, int>& numbers) {
    Json object = Json::Object();
    // Member names in JSON are texts, so the keys are spelt out here and read back with
    // `DecodeInt`.
    for (const auto& [key, number] : numbers)
        object.Set(std::to_string(key), number);
    return object.Dump();
}

void Decode(std::string_view text, std::map<int, int>& numbers) {
    const Json object = Json::Parse(text);
    std::map<int, int> read;
    for (const auto& [key, number] : object.Members())
        read[DecodeInt(key)] = number.AsInt();
    numbers = std::move(read);
}

std::string Encode(std::int64_t ticks) {
    return std::to_string(ticks);
}

void Decode(std::string_view text, std::int64_t& ticks) {
    ticks = Expect(ParseInt64(text), text, "whole number");
}

std::string Encode(DateTime time) {
    return Encode(time.ToFileTime());
}

void Decode(std::string_view text, DateTime& time) {
    // A whole number is taken as a file time; only other texts are tried as a date, and `Expect`
    // throws when that fails too.
    const std::optional<std::int64_t> fileTime = ParseInt64(text);
    time =
        fileTime ? DateTime::FromFileTime(*fileTime) : Expect(DateTime::Parse(text), text, "date");
}

} // namespace vex::SaveText
