#pragma once

#include "engine/core/Event.h"

#include <string>

namespace vex {

struct RigPlayback;

/// One playing of an animation on a track of a `Rig`. This class is a handle: an empty one has no
/// name and ignores its settings.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(std::shared_ptr<RigPlayback> playback) : _playback(std::move(playback)) {}

    explicit operator bool() const { return _playback != nullptr; }
    bool operator==(const TrackEntry&) const = default;

    const std::string& Name() const;
    int Track() const;
    /// Seconds of one round at speed 1.
    float Duration() const;
    /// Seconds into the present round.
    float Time() const;
    /// It does not loop and has reached its end.
    bool IsComplete() const;

    /// Multiplies the rig's time scale.
    TrackEntry SetSpeed(float speed) const;
    /// Seconds of the cross-fade from what played before.
    TrackEntry SetMixDuration(float seconds) const;
    /// Jumps there, passing over the events before it.
    TrackEntry SetTime(float seconds) const;
    /// These run before the rig's own events.
    TrackEntry OnComplete(Callback action) const;
    TrackEntry OnEvent(std::function<void(const std::string&)> action) const;

private:
    std::shared_ptr<RigPlayback> _playback;
};

} // namespace vex
