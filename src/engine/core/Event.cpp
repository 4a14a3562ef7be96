/*
 * Cancelling only clears a flag in the link that a subscription shares with its event. The event
 * drops such links later, when it adds or raises, so handlers may cancel during a raise.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace vex {
namespace {

bool IsCancelled(const std::shared_ptr<EventLink>& link) {
    return !link->connected;
}

} // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Cancel();
        _link = std::move(other._link);
    }
    return *this;
}

Subscription::~Subscription() {
    Cancel();
}

void Subscription::Cancel() {
    if (_link)
        std::exchange(_link, nullptr)->connected = false;
}

bool EventBase::HasSubscribers() const {
    return !std::ranges::all_of(_links, IsCancelled);
}

Subscription EventBase::Add(EventLink* owned) {
    std::shared_ptr<EventLink> link(owned);
    // Sweeping just before the vector would grow stops cancelled links from piling up in an event
    // that is never raised.
    if (_links.size() == _links.capacity())
        std::erase_if(_links, IsCancelled);
    _links.push_back(link);
    return Subscription(std::move(link));
}

void EventBase::ForEach(const std::function<void(EventLink&)>& call) {
    std::erase_if(_links, IsCancelled);
    // Handlers may change the list, so the loop walks a copy, which also keeps each link alive.
    const std::vector<std::shared_ptr<EventLink>> snapshot = _links;
    for (const std::shared_ptr<EventLink>& link : snapshot)
        if (link->connected)
            call(*link);
}

} // namespace vex
