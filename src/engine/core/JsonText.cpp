// The only file that sees the JSON library, whose header is slow to compile.
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vex {
namespace {

using Library = nlohmann::ordered_json;

constexpr int kMaxDepth = 200;

Json FromLibrary(const Library& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_float() || (value.is_number_unsigned() && value.get<std::int64_t>() < 0))
        return value.get<double>();
    if (value.is_number())
        return value.get<std::int64_t>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    Json container = value.is_array() ? Json::Array() : Json::Object();
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (value.is_array())
            container.Items().push_back(FromLibrary(*item));
        else
            container.Members().emplace_back(item.key(), FromLibrary(*item));
    }
    return container;
}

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

bool LimitDepth(int depth, Library::parse_event_t, Library&) {
    if (depth > kMaxDepth)
        throw DataError("nested too deeply");
    return true;
}

} // namespace

Json Json::Parse(std::string_view text) {
    try {
        return FromLibrary(Library::parse(text, LimitDepth));
    } catch (const Library::exception& fault) {
        std::string message = fault.what();
        message.erase(0, message.find("] ") + 2);
        // What was read last may be a whole long text.
        constexpr std::string_view lastRead = "; last read: '";
        if (const std::size_t start = message.find(lastRead); start != std::string::npos) {
            const std::size_t end = message.rfind('\'');
            const std::size_t from = start + lastRead.size();
            const std::string token = message.substr(from, end > from ? end - from : 0);
            message = fmt::format("{}; last read: {}", message.substr(0, start), Quoted(token));
        }
        throw DataError(message);
    }
}

std::string Json::Dump() const {
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

} // namespace vex
