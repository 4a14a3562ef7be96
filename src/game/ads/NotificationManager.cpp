/*
 * Schedules one daily notification for 18:00 local time when its component is created, unless the
 * service already knows of it. TodayAt supplies the first time, and the repeat is a fixed 86,400
 * seconds.
 */
#include "engine/core/Time.h"
#include "engine/scene/Singleton.h"
#include "services/NotificationService.h"

namespace vex {
namespace {

constexpr int ID_18H = 1000;
constexpr char CHANNEL_18H[] = "notification-18h";
constexpr int kHourSeconds = 60 * 60;
constexpr int kDaySeconds = 24 * kHourSeconds;

/// That hour of the local day, in seconds since 1970 began.
std::int64_t TodayAt(int hour) {
    const std::int64_t now = WallClock::UnixMicroseconds() / 1'000'000;
    const std::int64_t local = now + WallClock::UtcOffsetSeconds(now);
    const std::int64_t localHour = local - local % kDaySeconds + hour * kHourSeconds;
    // The offset is looked up for the target moment, as a clock change may lie between it and now.
    // At UTC+2 and 10:00 UTC, local is 12:00, localHour is 18:00 and the result is 16:00 UTC. Once
    // the hour has passed, the result lies in the past.
    return localHour - WallClock::UtcOffsetSeconds(now + localHour - local);
}

} // namespace

/// Makes sure that the evening reminder is scheduled. The system repeats it from then on.
class NotificationManager : public Singleton<NotificationManager> {
    void OnCreated() override {
        Singleton::OnCreated();
        ScheduleLocal();
    }

    static void ScheduleLocal() {
        using Status = NotificationService::Status;
        NotificationService& service = NotificationService::Get();
        const Status status = service.StatusOf(ID_18H);
        // The fixed id lets a later start find the earlier request, so it is not sent twice.
        if (status == Status::Scheduled || status == Status::Delivered)
            return;
        service.RegisterChannel(
            {.id = CHANNEL_18H, .name = "Channel 18h", .description = "Generic notifications"});
        service.Send({.title = "Time to relax with Vexmarch now!",
                      .text = "Let's play and enjoy",
                      .fireTime = TodayAt(18),
                      .repeatSeconds = kDaySeconds},
                     CHANNEL_18H, ID_18H);
    }
};

VEX_COMPONENT(NotificationManager);

} // namespace vex
