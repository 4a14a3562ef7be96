/*
 * Reads the list of locations once and then starts loads from it by name. `Load` makes a handle
 * for the location and lets the provider named there attach the resource that does the work. The
 * handle may come back with its load still running.
 */
#include "game/bundles/BundleCatalogue.h"

#include "engine/core/Fields.h"
#include "game/bundles/EncryptedBundleProvider.h"

#include <algorithm>

namespace vex {
namespace {

const BundleProvider& ProviderNamed(const std::string& typeName) {
    static const EncryptedBundleProvider encrypted;
    if (typeName == EncryptedBundleProvider::kTypeName)
        return encrypted;
    throw DataError("there is no bundle provider " + typeName);
}

} // namespace

BundleCatalogue::BundleCatalogue(const Json& locations, std::string root) : _root(std::move(root)) {
    Read(Source{locations}, _locations);
}

std::unique_ptr<ProvideHandle> BundleCatalogue::Load(const std::string& name) const {
    // The first match wins when two locations share a name.
    const auto location = std::ranges::find(_locations, name, &BundleLocation::name);
    if (location == _locations.end())
        throw DataError("there is no bundle " + name);
    auto handle = std::make_unique<ProvideHandle>(*location, _root);
    ProviderNamed(location->provider).Provide(*handle);
    return handle;
}

} // namespace vex
