#pragma once

#include "game/bundles/AssetBundle.h"

namespace vex {

struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    bool isDone = false;
};

/// A provider's work on one load.
class BundleResource {
public:
    virtual ~BundleResource() = default;

    /// Null until the bytes are there, and when they form no bundle.
    virtual std::shared_ptr<AssetBundle> GetAssetBundle() = 0;
    virtual void Unload() = 0;
    /// From 0 to 1.
    virtual float PercentComplete() const = 0;
    virtual DownloadStatus GetDownloadStatus() const = 0;
    /// Blocks until the current request has ended. False when a retry has followed it.
    virtual bool WaitForCompletionHandler() = 0;
};

} // namespace vex
