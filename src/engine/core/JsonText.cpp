// The only file that sees the JSON library, whose header is slow to compile.
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace vex {
namespace {

using Library = nlohmann::ordered_json;

// The most containers that may be open at once: the 201st throws. This also bounds how deep
// `ToLibrary` recurses on a parsed value.
constexpr int kMaxDepth = 200;

// Copies the value into the library's tree, recursing into items and members. Should a name occur
// twice, `object[name]` keeps the first place and the last value, as `Put` does.
Library ToLibrary(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        return nullptr;
    case Json::Kind::Bool:
        return value.AsBool();
    case Json::Kind::Integer:
        return value.AsInt64();
    case Json::Kind::Real:
        return value.AsDouble();
    case Json::Kind::Text:
        return value.AsText();
    case Json::Kind::Array: {
        Library array = Library::array();
        for (const Json& item : value.Items())
            array.push_back(ToLibrary(item));
        return array;
    }
    case Json::Kind::Object:
        break;
    }
    Library object = Library::object();
    for (const auto& [name, member] : value.Members())
        object[name] = ToLibrary(member);
    return object;
}

/// Builds the game's values as the library reads the text, with no tree of the library's between.
class Builder : public nlohmann::json_sax<Library> {
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    // The library reports whole numbers without a minus sign here. Up to 9223372036854775807 they
    // stay integers; from 9223372036854775808 on they become reals, which may round.
    bool number_unsigned(number_unsigned_t value) override {
        return value > std::numeric_limits<std::int64_t>::max()
                   ? Place(static_cast<double>(value))
                   : Place(static_cast<std::int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    // Held until the value arrives. One name is enough at any depth, since `Open` puts a container
    // under its name before anything inside it is read.
    bool key(string_t& name) override {
        _name = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    // Throws a copy typed as the library's base exception, which `Parse` catches to reword the
    // message.
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& fault) override {
        throw fault;
    }

private:
    // Stores the value as the root, as the next item or under the last key, and returns where it
    // now lies, the address that `Open` needs.
    Json& Put(Json value) {
        if (_open.empty())
            return _root = std::move(value);
        Json& container = *_open.back();
        if (container.IsArray())
            return container.Items().emplace_back(std::move(value));
        // A repeated name keeps its first place and takes the last value.
        for (auto& [name, member] : container.Members())
            if (name == _name)
                return member = std::move(value);
        return container.Members().emplace_back(std::move(_name), std::move(value)).second;
    }

    bool Place(Json value) {
        Put(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (_open.size() >= kMaxDepth)
            throw DataError("nested too deeply");
        // The containers that are open are the last of their own containers, so no later
        // addition moves them.
        _open.push_back(&Put(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    // The path from the root to the innermost open container. The pointers lead into `_root`, so
    // the builder must stay where it is while reading.
    std::vector<Json*> _open;
    std::string _name;
};

} // namespace

// A `DataError` from `Open` is no library exception, so it passes through unchanged.
Json Json::Parse(std::string_view text) {
    try {
        Builder builder;
        Library::sax_parse(text, &builder);
        return builder.Take();
    } catch (const Library::exception& fault) {
        std::string message = fault.what();
        message.erase(0, message.find("] ") + 2);
        // What was read last may be a whole long text.
        constexpr std::string_view lastRead = "; last read: '";
        if (const std::size_t start = message.find(lastRead); start != std::string::npos) {
            const std::size_t end = message.rfind('\'');
            const std::size_t from = start + lastRead.size();
            // Without a closing quote, `end` is the opening one, just before `from`, and the token
            // is empty.
            const std::string token = message.substr(from, end > from ? end - from : 0);
            message = fmt::format("{}; last read: {}", message.substr(0, start), Quoted(token));
        }
        throw DataError(message);
    }
}

std::string Json::Dump() const {
    // Invalid UTF-8 comes out as the replacement character instead of making the library throw, so
    // `Expect` can still quote such a text in its message.
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

} // namespace vex
