/*
 * Fills the settings from the fields of a profile's file and looks up service keys by name, with a
 * fallback for those not listed.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Fields.h"

namespace vex {

std::string Settings::ServiceKey(std::string_view name, std::string_view fallback) const {
    const auto found = serviceKeys.find(name);
    return found == serviceKeys.end() ? std::string(fallback) : found->second;
}

void Settings::Describe(Fields& fields) {
    fields("applicationId", applicationId);
    fields("cheatCode", cheatCode);
    fields("storeHost", storeHost);
    fields("remoteValuesUrl", remoteValuesUrl);
    // Read as one object because the names are not fixed; an absent member leaves it empty.
    Json keys = Json::Object();
    fields("serviceKeys", keys);
    for (const auto& [name, key] : keys.Members())
        serviceKeys[name] = key.AsText();
}

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

} // namespace vex
