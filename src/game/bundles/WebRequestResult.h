#pragma once

#include "engine/net/WebRequest.h"

namespace vex {

/// How a request failed.
struct WebRequestResult {
    explicit WebRequestResult(const WebRequest& request);

    std::string error;
    std::int64_t responseCode;
    RequestResult result;
    std::string method;
    std::string url;

    /// False for the errors that another try would only repeat.
    bool ShouldRetryDownloadError() const;
    std::string ToString() const;
};

namespace WebRequestUtilities {

/// The failure of a request that is done; none for one that succeeded, still runs or is null.
std::optional<WebRequestResult> RequestHasErrors(const WebRequest* request);

inline bool IsAssetBundleDownloaded(const WebRequest& request) {
    return request.IsDone();
}

} // namespace WebRequestUtilities
} // namespace vex
