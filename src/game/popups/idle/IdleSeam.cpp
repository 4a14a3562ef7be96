#include "game/popups/idle/IdleSeam.h"

#include "engine/core/Numbers.h"
#include "game/home/mine/IdleMine.h"

namespace vex {

IdleSeam::IdleSeam(const char* key, int perHour)
    : _key(key), _perHour(perHour), _lastTime(IdleMine::LastCollected(key)),
      _seconds(std::max<double>(DateTime::Now().SecondsSince(_lastTime), 0)) {
    IdleMine::SetLastCollected(_key, _lastTime);
}

int IdleSeam::Amount() const {
    return Truncate(IdleMine::Accrued(_perHour, std::min<double>(_seconds, IdleMine::kMaxSeconds)));
}

void IdleSeam::Step() {
    _seconds = std::max<double>(_seconds + IdleMine::kStepSeconds,
                                DateTime::Now().SecondsSince(_lastTime));
}

void IdleSeam::Empty() {
    // Under a clock set back, what was just paid lies ahead of now, and must not be paid again
    // once the clock is right.
    const DateTime paidUpTo =
        _lastTime.AddSeconds(std::min<double>(_seconds, IdleMine::kMaxSeconds));
    _lastTime = std::max(DateTime::Now(), paidUpTo);
    _seconds = 0;
    if (_key)
        IdleMine::SetLastCollected(_key, _lastTime);
}

} // namespace vex
