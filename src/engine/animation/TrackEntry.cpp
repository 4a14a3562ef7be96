/*
 * Reads and changes a shared `RigPlayback` through a handle. The setters return a copy of the
 * handle for chaining, and an empty handle answers with neutral values.
 */
#include "engine/animation/TrackEntry.h"

#include "engine/animation/RigPlayback.h"

namespace vex {

const std::string& TrackEntry::Name() const {
    // Static, because the name is returned by reference.
    static const std::string none;
    return _playback ? _playback->animation->name : none;
}

int TrackEntry::Track() const {
    return _playback ? _playback->track : 0;
}

float TrackEntry::Duration() const {
    return _playback ? _playback->animation->duration : 0;
}

float TrackEntry::Time() const {
    return _playback ? _playback->head.time : 0;
}

bool TrackEntry::IsComplete() const {
    return _playback && _playback->head.finished;
}

TrackEntry TrackEntry::SetSpeed(float speed) const {
    if (_playback)
        _playback->speed = speed;
    return *this;
}

TrackEntry TrackEntry::SetMixDuration(float seconds) const {
    // The fade is measured from the playback's `age`, so a value no greater than that ends it at
    // once.
    if (_playback)
        _playback->mixDuration = seconds;
    return *this;
}

TrackEntry TrackEntry::SetTime(float seconds) const {
    if (!_playback)
        return *this;
    Playhead& head = _playback->head;
    head.time = std::max(0.0f, std::min(seconds, Duration()));
    head.finished = false;
    // Events are sorted by time, so the count of earlier ones is the index of the next. With
    // events at 0.2, 0.5 and 0.8, a jump to 0.5 gives 1, and the one at 0.5 is still to come.
    head.nextEvent = std::ranges::count_if(_playback->animation->events,
                                           [&](const auto& event) { return event.time < seconds; });
    return *this;
}

TrackEntry TrackEntry::OnComplete(Callback action) const {
    if (_playback)
        _playback->onComplete = std::move(action);
    return *this;
}

TrackEntry TrackEntry::OnEvent(std::function<void(const std::string&)> action) const {
    if (_playback)
        _playback->onEvent = std::move(action);
    return *this;
}

} // namespace vex
