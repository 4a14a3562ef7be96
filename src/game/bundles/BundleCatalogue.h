#pragma once

#include "engine/core/Json.h"
#include "game/bundles/ProvideHandle.h"

namespace vex {

/// The bundles that can be loaded, by name.
class BundleCatalogue {
public:
    /// `locations` is a list of `BundleLocation`s, whose paths count from `root`, a URL or a
    /// folder. Throws `DataError` when it is malformed.
    BundleCatalogue(const Json& locations, std::string root);

    /// Starts a load. Throws `DataError` for an unknown name or provider.
    std::unique_ptr<ProvideHandle> Load(const std::string& name) const;

private:
    std::vector<BundleLocation> _locations;
    std::string _root;
};

} // namespace vex
