#pragma once

namespace vex {

class ProvideHandle;

/// One way of getting bundles, which a catalogue names by its type.
class BundleProvider {
public:
    virtual ~BundleProvider() = default;

    /// Gives the handle its resource and starts the load.
    virtual void Provide(ProvideHandle& providerInterface) const = 0;
};

} // namespace vex
