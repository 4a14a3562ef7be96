/*
 * Reads single values from the store and logs those it has to pass over. The type check comes
 * before the read and only adds the log line: the value itself, or the fallback, comes from the
 * store's own getter.
 */
#include "game/state/save/SavedFields.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace vex {

namespace {

/// Logs a value of another type than `Wanted`, for which the store gives the fallback.
template <class Wanted>
void CheckType(std::string_view key) {
    const std::optional<Store::Value> value = Store::Get(key);
    // An absent key is no fault, so it takes the fallback without a log.
    if (!value || std::holds_alternative<Wanted>(*value))
        return;
    const auto spell = [](const auto& held) { return fmt::format("{}", held); };
    // The value may hold any of the store's types, so `visit` picks the right formatting.
    SaveReader::Report(key, std::visit(spell, *value), "it is of the wrong type");
}

} // namespace

void SaveReader::operator()(std::string_view key, int& value, int fallback) const {
    CheckType<std::int64_t>(key);
    value = Store::GetInt(key, fallback);
}

void SaveReader::operator()(std::string_view key, bool& value, bool fallback) const {
    CheckType<std::int64_t>(key);
    // `SaveWriter` puts flags in as whole numbers, so any number but 0 reads as true.
    value = Store::GetInt(key, fallback) != 0;
}

void SaveReader::operator()(std::string_view key, float& value, float fallback) const {
    CheckType<double>(key);
    value = Store::GetFloat(key, fallback);
}

void SaveReader::Report(std::string_view key, std::string_view text, std::string_view fault) {
    Log::Error("Saved \"{}\": passing over {}: {}", key, Quoted(text), fault);
}

std::string SaveReader::TextOf(std::string_view key, std::string_view fallback) {
    CheckType<std::string>(key);
    return Store::GetString(key, fallback);
}

} // namespace vex
