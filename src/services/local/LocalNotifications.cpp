/*
 * Records reminders in the save, one key for each id, and holds the registered channels in memory
 * only. A reminder therefore outlives the run, but its channel must be registered again in each
 * run before `Send`.
 */
#include "engine/core/Flags.h"
#include "engine/core/RunValue.h"
#include "engine/storage/Store.h"
#include "services/NotificationService.h"

#include <map>

namespace vex {
namespace {

bool unavailable = false;
VEX_FLAG("notifications.fail", unavailable);

std::string KeyOf(int id) {
    return "service-notification-" + std::to_string(id);
}

/// Keeps the schedule in the save, and shows nothing.
class LocalNotifications final : public NotificationService {
public:
    Status StatusOf(int id) const override {
        if (unavailable)
            return Status::Unavailable;
        // A sent reminder stays `Scheduled` even after its fire time has passed; `Delivered` is
        // not reported.
        return Store::HasKey(KeyOf(id)) ? Status::Scheduled : Status::Unknown;
    }

    void RegisterChannel(const NotificationChannel& channel) override {
        // Registering an id again replaces the channel, but reminders already sent keep the old
        // one, as `Send` writes a copy into each.
        _channels[channel.id] = Json::Object({{"id", channel.id},
                                              {"name", channel.name},
                                              {"description", channel.description},
                                              {"importance", channel.importance}});
    }

    void Send(const Notification& notification, const std::string& channelId, int id) override {
        if (unavailable)
            return;
        // `at` throws `std::out_of_range` for a channel that was not registered.
        const Json schedule = Json::Object({{"channel", _channels.at(channelId)},
                                            {"title", notification.title},
                                            {"text", notification.text},
                                            {"fireTime", notification.fireTime},
                                            {"repeatSeconds", notification.repeatSeconds}});
        // The same id overwrites the earlier reminder: id 4 always uses "service-notification-4".
        Store::SetString(KeyOf(id), schedule.Dump());
    }

private:
    std::map<std::string, Json> _channels;
};

} // namespace

NotificationService& NotificationService::Get() {
    static LocalNotifications& service = RunValue();
    return service;
}

} // namespace vex
