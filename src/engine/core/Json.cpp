/*
 * Holds a value as a kind plus separate fields for numbers, text, items and members, where those
 * the kind does not use stay at their defaults. The `As` readers and the list and member accessors
 * pass through `Expect`, which throws before a wrong field is read, whereas `Find` merely gives
 * null on another kind. Member lookup is a linear search in stored order.
 */
#include "engine/core/Json.h"

#include "engine/core/Numbers.h"

#include <fmt/core.h>

#include <cmath>

namespace vex {

DataError DataError::Within(std::string_view place) const {
    return DataError(fmt::format("{}: {}", place, what()));
}

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
// An integer fills both number fields, so that `AsDouble` and a comparison with a real can read
// `_real` for either kind of number.
Json::Json(std::int64_t value)
    : _kind(Kind::Integer), _integer(value), _real(static_cast<double>(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object._kind = Kind::Object;
    object._members = std::move(members);
    return object;
}

void Json::Expect(bool holds, const char* wanted) const {
    if (!holds)
        throw DataError(fmt::format("expected {}, found {:.60}", wanted, Dump()));
}

bool Json::AsBool() const {
    Expect(_kind == Kind::Bool, "true or false");
    return _integer != 0;
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    // Clamping changes a value outside the range: 3000000000 becomes 2147483647, differs, and
    // throws.
    Expect(Saturate(value) == value, "a 32-bit whole number");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    // A real counts as whole when it has no fraction and lies within 2^53: 3.0 gives 3, while 2.5
    // and not-a-number fall through and throw.
    if (_kind == Kind::Real && std::trunc(_real) == _real && std::abs(_real) < 0x1p53)
        return static_cast<std::int64_t>(_real);
    Expect(_kind == Kind::Integer, "a whole number");
    return _integer;
}

float Json::AsFloat() const {
    // `AsDouble` refuses anything but a number, so `_real` can be read directly below; infinity
    // and not-a-number fail the comparison.
    Expect(std::abs(AsDouble()) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(_real);
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number");
    return _real;
}

const std::string& Json::AsText() const {
    Expect(IsText(), "a text");
    return _text;
}

const std::vector<Json>& Json::Items() const {
    Expect(IsArray(), "a list");
    return _items;
}

std::vector<Json>& Json::Items() {
    Expect(IsArray(), "a list");
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(IsObject(), "an object");
    return _members;
}

std::vector<Json::Member>& Json::Members() {
    Expect(IsObject(), "an object");
    return _members;
}

const Json* Json::Find(std::string_view name) const {
    for (const Member& member : _members)
        if (member.first == name)
            return &member.second;
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::At(std::string_view name) const {
    Expect(IsObject(), "an object");
    if (const Json* member = Find(name))
        return *member;
    throw DataError(fmt::format("\"{}\" is missing", name));
}

Json& Json::Set(std::string_view name, Json value) {
    if (Json* member = Find(name))
        return *member = std::move(value);
    // `Find` also gives null when this is no object, and then `Members` throws instead of adding.
    return Members().emplace_back(name, std::move(value)).second;
}

Json Json::Take(std::string_view name) {
    Json* member = Find(name);
    if (!member)
        return {};
    Json taken = std::move(*member);
    // Found by address, because the value has been moved out. Later members shift down, so
    // pointers to them no longer hold.
    std::erase_if(_members, [member](const Member& each) { return &each.second == member; });
    return taken;
}

bool Json::operator==(const Json& other) const {
    // An integer and a real meet as doubles, so 2 equals 2.0. Two integers also compare
    // `_integer`, which tells 9007199254740993 from 9007199254740992 although both round to one
    // double.
    if (IsNumber() && other.IsNumber() && _kind != other._kind)
        return _real == other._real;
    return _kind == other._kind && _integer == other._integer && _real == other._real &&
           _text == other._text && _items == other._items && _members == other._members;
}

} // namespace vex
