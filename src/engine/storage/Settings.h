#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vex {

class Fields;

/// What a profile's optional `settings.json` holds. With the defaults nothing leaves the machine.
struct Settings {
    std::string applicationId = "org.vexmarch.game";
    /// Empty turns the cheat panel off. Never log it.
    std::string cheatCode;
    /// The host of the game's store page; empty when there is none.
    std::string storeHost;
    /// Where remote values are fetched from; empty when they are not.
    std::string remoteValuesUrl;
    /// The keys and ad unit ids of the outside services. Never log them.
    std::map<std::string, std::string, std::less<>> serviceKeys;

    std::string ServiceKey(std::string_view name, std::string_view fallback = "") const;
    void Describe(Fields& fields);

    /// The open profile's settings, or the defaults. Tests may change them.
    static Settings& Current();
};

} // namespace vex
