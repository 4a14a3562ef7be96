#pragma once

#include "game/bundles/BundleLocation.h"
#include "game/bundles/BundleResource.h"
#include "game/bundles/RemoteProviderException.h"

namespace vex {

/// One load from a catalogue, as its caller and its provider see it. Dropping it ends the load.
class ProvideHandle {
public:
    /// `root` is the URL or folder from which the location's path counts.
    ProvideHandle(BundleLocation bundleLocation, std::string root);

    const BundleLocation location;
    /// Set by the provider.
    std::unique_ptr<BundleResource> resource;

    bool IsDone() const { return _done; }
    /// Why the load failed; none while it runs and when the bytes have arrived.
    const std::optional<RemoteProviderException>& Error() const { return _error; }
    /// Blocks until the load is done, and gives its bundle or null.
    std::shared_ptr<AssetBundle> WaitForCompletion();

    /// Where to ask for the bytes now: the cached version if there is one.
    std::string Url() const;
    void Complete(std::optional<RemoteProviderException> error = {});

private:
    std::string _root;
    bool _done = false;
    std::optional<RemoteProviderException> _error;
};

} // namespace vex
