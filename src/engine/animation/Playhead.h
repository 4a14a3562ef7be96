#pragma once

#include "engine/animation/Keyframes.h"

namespace vex {

/// The place reached in an animation or a clip.
struct Playhead {
    float time = 0;
    bool loop = false;
    bool finished = false;
    std::size_t nextEvent = 0;

    /// Moves on by `step`, passing each event on the way to `onEvent` and each end of a round to
    /// `onEnd`. It stops at once when one of them returns false.
    template <class T, class OnEvent, class OnEnd>
    void Advance(float step, float duration, const Keyframes<T>& events, OnEvent onEvent,
                 OnEnd onEnd) {
        // Sixty frames of a sixtieth must make a second, however they round.
        constexpr float kSlack = 1e-5f;
        while (step > 0 && !finished) {
            const float goal = time + step;
            const bool atEnd = goal + kSlack >= duration;
            time = atEnd ? duration : goal;
            while (nextEvent < events.size() && (atEnd || events[nextEvent].time <= time + kSlack))
                if (!onEvent(events[nextEvent++].value))
                    return;
            if (!atEnd)
                return;

            step = duration > 0 ? goal - duration : 0;
            finished = !loop;
            if (loop) {
                time = 0;
                nextEvent = 0;
            }
            if (!onEnd())
                return;
        }
    }
};

} // namespace vex
