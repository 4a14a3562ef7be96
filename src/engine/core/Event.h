#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vex {

using Callback = std::function<void()>;

/// One handler's place in an event.
struct EventLink {
    virtual ~EventLink() = default;
    bool connected = true;
};

/// Keeps a handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<EventLink> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Cancel();

private:
    std::shared_ptr<EventLink> _link;
};

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    bool HasSubscribers() const;

protected:
    Subscription Add(EventLink* owned);
    void ForEach(const std::function<void(EventLink&)>& call);

private:
    std::vector<std::shared_ptr<EventLink>> _links;
};

/// Calls its handlers at once, in the order in which they subscribed. A handler added during a
/// raise is not called by it, and one removed during it is skipped. Handlers may raise it again.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) { return Add(new Link(std::move(handler))); }

    void Raise(Args... args) {
        ForEach([&](EventLink& link) { static_cast<Link&>(link).handler(args...); });
    }

private:
    struct Link : EventLink {
        explicit Link(Handler call) : handler(std::move(call)) {}
        Handler handler;
    };
};

} // namespace vex
