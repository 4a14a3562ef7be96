/*
 * Connects a provider name in a catalogue to `EncryptedBundleResource`, whose constructor already
 * starts the load. The provider has no state, so one instance can serve all loads.
 */
#pragma once

#include "game/bundles/BundleProvider.h"
#include "game/bundles/EncryptedBundleResource.h"

namespace vex {

/// Provides the bundles that `tools/pack_bundle.py` has scrambled.
class EncryptedBundleProvider final : public BundleProvider {
public:
    // Compared letter by letter with the catalogue's text, so a change here needs new catalogues.
    static constexpr char kTypeName[] = "EncryptedAsset.Runtime.EncryptedBundleProvider";

    void Provide(ProvideHandle& providerInterface) const override {
        providerInterface.resource = std::make_unique<EncryptedBundleResource>(providerInterface);
    }
};

} // namespace vex
