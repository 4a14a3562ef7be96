/*
 * Translates between the JSON values of scripts and the narrower kinds that the store holds. Set
 * picks the store's type from the JSON kind, Get wraps what is held, and Equals allows for what
 * was lost on the way in.
 */
#include "drive/SavedValue.h"

#include "engine/storage/Store.h"

namespace vex::SavedValue {

void Set(const std::string& key, const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        return Store::DeleteKey(key);
    case Json::Kind::Bool:
        return Store::SetInt(key, value.AsBool());
    case Json::Kind::Integer:
        return Store::Set(key, value.AsInt64());
    case Json::Kind::Real:
        return Store::Set(key, value.AsDouble());
    case Json::Kind::Text:
        return Store::SetString(key, value.AsText());
    default:
        return Store::SetString(key, value.Dump());
    }
}

Json Get(const std::string& key) {
    const std::optional<Store::Value> value = Store::Get(key);
    // An absent key gives a null Json, so Equals with null is true just when the key is absent.
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

bool Equals(const std::string& key, const Json& value) {
    const Json saved = Get(key);
    if (value.GetKind() == Json::Kind::Bool)
        return saved == Json(int{value.AsBool()});
    // Compared as floats, because a number saved from a float is no longer the same double: 0.1
    // comes back as about 0.1000000015.
    if (saved.GetKind() == Json::Kind::Real && value.IsNumber())
        return saved.AsFloat() == value.AsFloat();
    if (!saved.IsText() || !(value.IsArray() || value.IsObject()))
        return saved == value;
    try {
        // Comparing parsed values ignores spacing in the saved text. Text that is not JSON counts
        // as different and is no error.
        return Json::Parse(saved.AsText()) == value;
    } catch (const DataError&) {
        return false;
    }
}

} // namespace vex::SavedValue
