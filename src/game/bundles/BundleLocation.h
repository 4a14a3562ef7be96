#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vex {

class Fields;

struct BundleRequestOptions {
    std::string bundleName;
    /// Names this version in `BundleVersionCache`; empty keeps the bundle out of it.
    std::string hash;
    /// The CRC-32 of the unscrambled bytes; 0 tests none.
    std::int64_t crc = 0;
    std::int64_t bundleSize = 0;
    /// Seconds without progress after which a download is given up; 0 waits for ever.
    float timeout = 0;
    int retryCount = 0;
    bool clearOtherCachedVersions = false;

    void Describe(Fields& fields);
};

/// One line of a catalogue: where a bundle is, and what loads it.
struct BundleLocation {
    std::string name;
    /// A URL, or a path from the catalogue's root.
    std::string internalId;
    /// The provider's full type name.
    std::string provider;
    std::optional<BundleRequestOptions> options;

    void Describe(Fields& fields);
};

} // namespace vex
