#pragma once

#include "engine/net/WebRequest.h"

namespace vex {

/// A request's place in the download queue.
class WebRequestQueueOperation {
public:
    explicit WebRequestQueueOperation(std::shared_ptr<WebRequest> request)
        : webRequest(std::move(request)) {}

    const std::shared_ptr<WebRequest> webRequest;
    /// Raised once, when the entry's turn has come.
    Event<> onComplete;

    /// Whether the entry's turn has come.
    bool IsDone() const { return _completed; }
    /// The running request; null while the entry waits, or when it could not be sent.
    WebRequest* Result() const { return _sent ? webRequest.get() : nullptr; }
    void Complete(bool sent);

private:
    bool _completed = false;
    bool _sent = false;
};

/// Caps the number of downloads that run at once; the others start in the order they came.
namespace WebRequestQueue {

inline constexpr int kDefaultMaxRequests = 500;

/// Sends the request now if there is room.
std::shared_ptr<WebRequestQueueOperation> QueueRequest(std::shared_ptr<WebRequest> request);
/// Blocks until the entry has started, sleeping that long between looks.
void WaitForRequestToBeActive(const WebRequestQueueOperation& entry, int millisecondsTimeout);
/// Throws `std::invalid_argument` below 1.
void SetMaxConcurrentRequests(int maxRequests);

} // namespace WebRequestQueue
} // namespace vex
