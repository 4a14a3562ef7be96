/*
 * Plays one named clip at a time. Play picks the clip and shows its start; OnAnimate then advances
 * the playhead by the frame's time, firing events and completions on the way. Those handlers may
 * start or stop clips themselves, so the state is checked again after each one.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vex {

VEX_COMPONENT(ClipPlayer);

void Read(const Source& source, ClipPlayer::Clips& clips) {
    ReadMembers(source, [&](const std::string& name, const Source& clip) {
        clips.push_back({name, {}});
        Read(clip, clips.back().clip);
    });
}

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("play", _playOnEnable);
    fields("speed", speed);
    fields("unscaled", unscaled);
    fields.Handler("Play", this, &ClipPlayer::Play);
}

void ClipPlayer::Validate() {
    if (!_playOnEnable.empty() && !Find(_playOnEnable))
        throw DataError(fmt::format("there is no clip \"{}\"", _playOnEnable));
}

void ClipPlayer::Play(const std::string& name) {
    const NamedClip* found = Find(name);
    if (!found)
        return Log::Error("ClipPlayer on {}: there is no clip \"{}\"", Self().Path(), name);
    // Points into _clips, which must not grow or shrink while a clip plays.
    _playing = found;
    _head = {.loop = found->clip.loop};
    ++_starts;
    found->clip.Show(0);
}

float ClipPlayer::Duration(std::string_view name) const {
    const NamedClip* found = Find(name);
    return found ? found->clip.duration : 0;
}

void ClipPlayer::OnEnabled() {
    // Disabling stops the clip, so enabling again starts this one from the beginning; a clip
    // already started by Play is kept.
    if (!_playing && !_playOnEnable.empty())
        Play(_playOnEnable);
}

void ClipPlayer::OnAnimate() {
    if (!IsPlaying())
        return;
    const NamedClip& playing = *_playing;
    // The count also reveals a handler that restarts the same clip, which leaves _playing
    // unchanged.
    const unsigned start = _starts;
    const auto goesOn = [&] { return _playing && _starts == start; };
    // Each moment is shown once, before its handlers run, so that what they change stays changed.
    std::optional<float> shown;
    const auto show = [&] {
        if (std::exchange(shown, _head.time) != _head.time)
            playing.clip.Show(_head.time);
    };
    const auto fire = [&](const Action& action) {
        show();
        Log::Guarded(action);
        return goesOn();
    };
    const auto complete = [&] {
        show();
        onComplete.Raise(playing.name);
        return goesOn();
    };
    const float step = (unscaled ? Time::RealDelta() : Time::Delta()) * speed;
    _head.Advance(step, playing.clip.duration, playing.clip.events, fire, complete);
    // Skipped after a handler started another clip, as the old one would be drawn over its first
    // moment.
    if (goesOn())
        show();
}

const ClipPlayer::NamedClip* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &NamedClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

} // namespace vex
