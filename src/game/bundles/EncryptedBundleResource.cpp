/*
 * Downloads one scrambled bundle and unpacks it when it is first asked for. An attempt goes from
 * `BeginRequest` through `OnRequestStarted` to `OnRequestEnded`, which either completes the handle
 * or lets `RetryOrFail` begin the next attempt. The body waits in `_bytes` until `GetAssetBundle`
 * turns it into a bundle, which loads of the same URL then share. A caller that cannot wait for
 * frames drives the same steps with `WaitForCompletionHandler`.
 */
#include "game/bundles/EncryptedBundleResource.h"

#include "engine/core/Log.h"
#include "engine/core/RunValue.h"
#include "game/bundles/BundleVersionCache.h"
#include "game/bundles/DownloadClock.h"
#include "game/bundles/EncryptedBundleUtils.h"

#include <filesystem>

namespace vex {
namespace {

constexpr int kWaitSleepMilliseconds = 1;

std::map<std::string, std::shared_ptr<AssetBundle>>& bundlesCache = RunValue();

// A loaded bundle for this URL is returned as it is, and the new bytes are dropped. An unloaded
// one gives way to a fresh bundle. A failure is not remembered, so a later load can try again.
std::shared_ptr<AssetBundle> CachedOrLoaded(const std::string& url, std::string bytes,
                                            std::uint32_t crc) {
    if (const auto cached = bundlesCache.find(url); cached != bundlesCache.end()) {
        if (cached->second->IsLoaded())
            return cached->second;
        bundlesCache.erase(cached);
    }
    auto bundle = AssetBundle::LoadFromMemory(EncryptedBundleUtils::DecryptXOR(bytes), crc);
    if (bundle)
        bundlesCache[url] = bundle;
    return bundle;
}

} // namespace

EncryptedBundleResource::EncryptedBundleResource(ProvideHandle& handle) : _handle(handle) {
    const BundleLocation& location = handle.location;
    if (location.options)
        BeginRequest();
    else
        handle.Complete(RemoteProviderException(
            fmt::format("Invalid path in AssetBundleProvider: '{0}'.", location.internalId),
            location.name));
}

EncryptedBundleResource::~EncryptedBundleResource() {
    // With nobody left to watch it, a stalled download would hold its place in the queue for ever.
    if (WebRequest* request = RunningRequest())
        request->Abort();
}

void EncryptedBundleResource::BeginRequest() {
    _queueEntry = WebRequestQueue::QueueRequest(WebRequest::Get(_handle.Url()));
    // The queue may start a request at once; its event has then passed, and a subscription would
    // never be called.
    if (_queueEntry->IsDone())
        OnRequestStarted();
    else
        _started = _queueEntry->onComplete.Subscribe([this] { OnRequestStarted(); });
}

void EncryptedBundleResource::OnRequestStarted() {
    // Each attempt starts its watch afresh, or a retry would inherit the stall and the timeout of
    // the one before.
    _stallWatch = {};
    _timedOut = false;
    WebRequest* request = RunningRequest();
    if (!request || request->IsDone()) {
        OnRequestEnded();
        return;
    }
    if (Options().timeout > 0)
        _ticks = DownloadClock::Instance().onTick.Subscribe(
            [this](float seconds) { WatchForStall(seconds); });
    _ended = request->onCompleted.Subscribe([this] { OnRequestEnded(); });
}

// Measures time without new bytes, not the whole duration, so a slow download that keeps moving is
// left alone.
void EncryptedBundleResource::WatchForStall(float seconds) {
    WebRequest& request = *RunningRequest();
    if (!request.IsDone() &&
        _stallWatch.HasStalled(request.DownloadedBytes(), seconds, Options().timeout)) {
        // Set before the abort, which may report the end at once; `OnRequestEnded` reads the flag
        // to name the error.
        _timedOut = true;
        request.Abort();
    }
}

void EncryptedBundleResource::OnRequestEnded() {
    // Both subscriptions belong to the attempt that has ended. Left in place, the ticks would go
    // on watching while a retry waits in the queue.
    _ended.Cancel();
    _ticks.Cancel();
    WebRequest* request = RunningRequest();
    if (!request || WebRequestUtilities::RequestHasErrors(request)) {
        // Taken from the queue entry, since a request that never started has no running one to
        // ask.
        WebRequestResult result(*_queueEntry->webRequest);
        if (_timedOut)
            result.error = "Request timeout";
        RetryOrFail(result);
        return;
    }
    _bundleUrl = request->Url();
    _bytes = std::move(request->Body());
    // Comes after the URL and the bytes are stored, because whoever waits on the handle may ask
    // for the bundle straight away.
    _handle.Complete();
    if (!Options().hash.empty() && Options().clearOtherCachedVersions)
        BundleVersionCache::ClearOthers(Options());
}

void EncryptedBundleResource::RetryOrFail(const WebRequestResult& result) {
    const BundleRequestOptions& options = Options();
    std::string message = fmt::format("Web request failed, retrying ({0}/{1})...\n{2}", _retries,
                                      options.retryCount, result.ToString());
    // The count is that of extra attempts: with `retryCount` 2, failures at `_retries` 0 and 1 are
    // followed by another request, and the third failure is final.
    bool retry = _retries < options.retryCount && result.ShouldRetryDownloadError();
    if (BundleVersionCache::Holds(options)) {
        message = "Web request failed to load from cache. The cached AssetBundle will be cleared "
                  "from the cache and re-downloaded. Retrying...\n" +
                  result.ToString();
        BundleVersionCache::Clear(options);
        // The stored copy may have been at fault, so even a bundle with no retries gets one more
        // request after it is cleared. The test of `_retries` keeps it to one.
        retry = retry || (options.retryCount == 0 && _retries == 0);
    }
    if (!retry) {
        _handle.Complete(RemoteProviderException("Unable to load asset bundle from : " + result.url,
                                                 _handle.location.name, result));
        return;
    }
    ++_retries;
    Log::Warning("{}", message);
    BeginRequest();
}

// The exchange empties `_bytes`, so the costly unpacking happens once for each download; later
// calls return the kept bundle. Bytes that form no bundle are gone too, and the result stays null.
std::shared_ptr<AssetBundle> EncryptedBundleResource::GetAssetBundle() {
    if (_bytes)
        _assetBundle = CachedOrLoaded(_bundleUrl, *std::exchange(_bytes, std::nullopt),
                                      static_cast<std::uint32_t>(Options().crc));
    // Another holder of the shared bundle may have unloaded it since.
    return _assetBundle && _assetBundle->IsLoaded() ? _assetBundle : nullptr;
}

// Unloads the bundle for everyone who shares its URL. The cache keeps the emptied entry until the
// next load of that URL replaces it.
void EncryptedBundleResource::Unload() {
    if (_assetBundle)
        std::exchange(_assetBundle, nullptr)->Unload();
    _bytes.reset();
}

float EncryptedBundleResource::PercentComplete() const {
    return RunningRequest() ? RunningRequest()->Progress() : 0;
}

// Without options no request was ever queued, so there is no entry to read. The bytes so far are
// given only when the total is known and no error has occurred.
DownloadStatus EncryptedBundleResource::GetDownloadStatus() const {
    if (!_handle.location.options)
        return {};
    DownloadStatus status{.totalBytes = Options().bundleSize, .isDone = PercentComplete() >= 1};
    const WebRequest& request = *_queueEntry->webRequest;
    if (status.totalBytes > 0 && request.Error().empty())
        status.downloadedBytes = static_cast<std::int64_t>(request.DownloadedBytes());
    return status;
}

bool EncryptedBundleResource::WaitForCompletionHandler() {
    if (_handle.IsDone())
        return true;
    // A retry puts a new entry in `_queueEntry`. This copy keeps the wait on the attempt it began
    // with, and comparing the two below shows whether that attempt has already been dealt with.
    const std::shared_ptr<WebRequestQueueOperation> entry = _queueEntry;
    WebRequestQueue::WaitForRequestToBeActive(*entry, kWaitSleepMilliseconds);
    while (entry->Result() && !entry->Result()->IsDone())
        DownloadClock::Instance().Sleep(kWaitSleepMilliseconds);
    // A request that could not start has been dealt with by now.
    if (entry == _queueEntry && !_handle.IsDone())
        OnRequestEnded();
    return _handle.IsDone();
}

// Compares the level's name with the end of the file name without its extension: `forest` matches
// a URL ending in `/level-forest.bundle`. Each match is unloaded before it leaves the cache, so
// resources that still hold it see it as gone.
void EncryptedBundleResource::ClearLevelBundle(std::string_view levelName) {
    std::erase_if(bundlesCache, [levelName](const auto& cached) {
        const auto& [url, bundle] = cached;
        if (!std::filesystem::path(url).stem().string().ends_with(levelName))
            return false;
        bundle->Unload();
        return true;
    });
}

} // namespace vex
