#pragma once

#include "game/bundles/BundleLocation.h"

/// Scrambled bundle files kept in the profile, by bundle name and hash, so that they need no
/// download. Without a profile it holds nothing.
namespace vex::BundleVersionCache {

/// Keeps these bytes as that version; false when they could not be written.
bool Add(const BundleRequestOptions& version, std::string_view bytes);
bool Holds(const BundleRequestOptions& version);
std::string PathOf(const BundleRequestOptions& version);
void Clear(const BundleRequestOptions& version);
/// Clears every version of the bundle but this one.
void ClearOthers(const BundleRequestOptions& version);

} // namespace vex::BundleVersionCache
