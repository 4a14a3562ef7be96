#pragma once

#include <cstdint>
#include <string>

namespace vex {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    /// Seconds since 1970 began, UTC.
    std::int64_t fireTime = 0;
    int repeatSeconds = 0;
};

/// Reminders that the system shows while the game is closed.
class NotificationService {
public:
    enum class Status { Unavailable, Unknown, Scheduled, Delivered };

    static NotificationService& Get();
    virtual ~NotificationService() = default;

    virtual Status StatusOf(int id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// The channel must have been registered.
    virtual void Send(const Notification& notification, const std::string& channelId, int id) = 0;
};

} // namespace vex
