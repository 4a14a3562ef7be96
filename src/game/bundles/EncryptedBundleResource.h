#pragma once

#include "game/bundles/ProvideHandle.h"
#include "game/bundles/StallWatch.h"
#include "game/bundles/WebRequestQueue.h"

namespace vex {

/// Downloads one scrambled bundle into memory, retrying when that fails or stalls. Loaded bundles
/// are shared between the loads of one URL.
class EncryptedBundleResource final : public BundleResource {
public:
    /// Starts the load. The handle must outlive this.
    explicit EncryptedBundleResource(ProvideHandle& handle);
    ~EncryptedBundleResource() override;

    std::shared_ptr<AssetBundle> GetAssetBundle() override;
    void Unload() override;
    float PercentComplete() const override;
    DownloadStatus GetDownloadStatus() const override;
    bool WaitForCompletionHandler() override;

    /// Unloads and forgets every bundle whose file name, without extension, ends in `levelName`.
    static void ClearLevelBundle(std::string_view levelName);

private:
    const BundleRequestOptions& Options() const { return *_handle.location.options; }
    WebRequest* RunningRequest() const { return _queueEntry ? _queueEntry->Result() : nullptr; }
    void BeginRequest();
    void OnRequestStarted();
    void WatchForStall(float seconds);
    void OnRequestEnded();
    void RetryOrFail(const WebRequestResult& result);

    ProvideHandle& _handle;
    std::shared_ptr<WebRequestQueueOperation> _queueEntry;
    Subscription _started;
    Subscription _ended;
    Subscription _ticks;
    StallWatch _stallWatch;
    bool _timedOut = false;
    int _retries = 0;
    std::string _bundleUrl;
    /// What was downloaded, until it is made a bundle.
    std::optional<std::string> _bytes;
    std::shared_ptr<AssetBundle> _assetBundle;
};

} // namespace vex
