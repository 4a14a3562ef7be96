/*
 * Ties the keys of a catalogue entry to the members that hold them. The options nest inside a
 * location, and one left without them fails as soon as `EncryptedBundleResource` tries to load it.
 */
#include "game/bundles/BundleLocation.h"

#include "engine/core/Fields.h"

namespace vex {

void BundleRequestOptions::Describe(Fields& fields) {
    fields("bundleName", bundleName);
    fields("hash", hash);
    fields("crc", crc);
    fields("bundleSize", bundleSize);
    fields("timeout", timeout);
    fields("retryCount", retryCount);
    fields("clearOtherCachedVersions", clearOtherCachedVersions);
}

void BundleLocation::Describe(Fields& fields) {
    fields("name", name);
    fields("internalId", internalId);
    fields("provider", provider);
    fields("options", options);
}

} // namespace vex
