/*
 * Carries one load's outcome from the provider, which reports it through Complete, to a caller who
 * polls or blocks.
 */
#include "game/bundles/ProvideHandle.h"

#include "game/bundles/BundleVersionCache.h"

namespace vex {
namespace {

bool IsUrl(const std::string& text) {
    return text.find("://") != std::string::npos;
}

} // namespace

ProvideHandle::ProvideHandle(BundleLocation bundleLocation, std::string root)
    : location(std::move(bundleLocation)), _root(std::move(root)) {}

std::shared_ptr<AssetBundle> ProvideHandle::WaitForCompletion() {
    // Only Complete ends this loop, so the resource must be set before anyone waits.
    while (!_done)
        resource->WaitForCompletionHandler();
    return resource->GetAssetBundle();
}

std::string ProvideHandle::Url() const {
    if (location.options && BundleVersionCache::Holds(*location.options))
        return WebRequest::FileUrl(BundleVersionCache::PathOf(*location.options));
    const std::string& id = location.internalId;
    // With root "data" and id "a/b" the place is "data/a/b", which has no scheme and becomes a
    // file URL.
    const std::string place = IsUrl(id) ? id : _root + "/" + id;
    return IsUrl(place) ? place : WebRequest::FileUrl(place);
}

void ProvideHandle::Complete(std::optional<RemoteProviderException> error) {
    _done = true;
    _error = std::move(error);
}

} // namespace vex
