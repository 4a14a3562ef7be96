/*
 * Keeps waiting requests in arrival order and sends them while fewer than the cap are active.
 * Queueing, waiting and the end of a running request all lead to Advance, which drops finished
 * requests before it fills their places. An entry is completed whether or not its request could be
 * sent, so a failed send shows as a done entry with a null result.
 */
#include "game/bundles/WebRequestQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/RunValue.h"
#include "game/bundles/DownloadClock.h"

#include <deque>

namespace vex {
namespace {

struct ActiveRequest {
    std::shared_ptr<WebRequest> request;
    Subscription completion;
};

int& maxRequest = RunValue(WebRequestQueue::kDefaultMaxRequests);
std::deque<std::shared_ptr<WebRequestQueueOperation>>& queuedOperations = RunValue();
std::vector<ActiveRequest>& activeRequests = RunValue();

void Advance();

bool Send(const std::shared_ptr<WebRequest>& request) {
    try {
        request->Send();
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
        // A request that fails here takes no place, so Advance goes straight on to the next entry.
        return false;
    }
    activeRequests.push_back({request, request->onCompleted.Subscribe(Advance)});
    return true;
}

/// Gives the places of finished requests to those that wait.
void Advance() {
    std::erase_if(activeRequests, [](const auto& active) { return active.request->IsDone(); });
    while (!queuedOperations.empty() && Count(activeRequests) < maxRequest) {
        // Taken out before sending, so that a nested Advance, from a listener that queues another
        // request, cannot send it twice.
        const auto entry = std::move(queuedOperations.front());
        queuedOperations.pop_front();
        entry->Complete(Send(entry->webRequest));
    }
}

} // namespace

void WebRequestQueueOperation::Complete(bool sent) {
    _completed = true;
    _sent = sent;
    onComplete.Raise();
}

std::shared_ptr<WebRequestQueueOperation>
WebRequestQueue::QueueRequest(std::shared_ptr<WebRequest> request) {
    auto entry = std::make_shared<WebRequestQueueOperation>(std::move(request));
    queuedOperations.push_back(entry);
    // With room, onComplete has been raised before the caller gets the entry, so check IsDone
    // before subscribing.
    Advance();
    return entry;
}

void WebRequestQueue::WaitForRequestToBeActive(const WebRequestQueueOperation& entry,
                                               int millisecondsTimeout) {
    for (Advance(); !entry.IsDone(); Advance())
        DownloadClock::Instance().Sleep(millisecondsTimeout);
}

void WebRequestQueue::SetMaxConcurrentRequests(int maxRequests) {
    if (maxRequests < 1)
        throw std::invalid_argument("MaxRequests must be 1 or greater. (Parameter 'maxRequests')");
    // A lower cap stops nothing that already runs; a higher one takes effect at the next Advance.
    maxRequest = maxRequests;
}

} // namespace vex
