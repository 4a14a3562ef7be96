#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vex {

/// Data that is malformed or not what its reader expects.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The same fault, said to lie within `place`.
    DataError Within(std::string_view place) const;
};

/// A JSON value whose objects keep their order. Reading it as the wrong kind throws `DataError`.
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});
    /// Throws `DataError`, naming the line and column, when the text is not JSON.
    static Json Parse(std::string_view text);
    /// On one line, without blanks.
    std::string Dump() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// The member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// The member of that name, which must exist.
    const Json& At(std::string_view name) const;
    /// Replaces the member, or adds it at the end.
    Json& Set(std::string_view name, Json value);
    /// Removes the member and returns it; a null value when there was none.
    Json Take(std::string_view name);

    /// Numbers compare by value, and objects member by member in their order.
    bool operator==(const Json& other) const;

private:
    void Expect(bool holds, const char* wanted) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

} // namespace vex
