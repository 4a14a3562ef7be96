/*
 * Walks an int towards a target over game time and hands each new number to a callback. CountTo
 * holds the loop, CountUp lets only rising counts through to it, and CountUpAmount writes the
 * numbers to a label.
 */
#include "game/common/CountUp.h"

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Label.h"

namespace vex {

Routine CountUp(int from, int to, int step, float seconds, std::function<void(int)> show) {
    if (to > from)
        co_await CountTo(from, to, step, seconds, std::move(show));
}

Routine CountTo(int from, int to, int step, float seconds, std::function<void(int)> show) {
    if (to == from)
        co_return;
    const float distance = std::abs(static_cast<float>(std::int64_t{to} - from));
    const float interval = seconds / distance * static_cast<float>(step);
    // A count may start while game time stands still, as it does under an ad.
    const float frame = Time::Delta() > 0 ? Time::Delta() : Engine::kFrameSeconds;
    const bool everyFrame = interval < frame;
    // With 120 to cover in 1 s and frames of 0.02 s, 2.4 truncates to steps of 2, so the count
    // takes 60 frames, or 1.2 s.
    if (everyFrame)
        step = Truncate(frame * distance / seconds);
    // A stride of 0 would never reach `to`, and the loop would not end.
    const std::int64_t stride = std::max(step, 1);
    for (int number = from; number != to;) {
        // The clamp shortens the last step so that it lands on `to`: 0 to 10 by 4 shows 4, 8, 10.
        number = Saturate(number + std::clamp(std::int64_t{to} - number, -stride, stride));
        show(number);
        co_await (everyFrame ? NextFrame() : Seconds(interval));
    }
}

Routine CountUpAmount(Handle<Label> label, int from, int to, float seconds) {
    const auto show = [label](int number) {
        if (label)
            label->text = "x" + std::to_string(number);
    };
    // CountUp leaves out `from`, and shows nothing at all when `to` is not above it.
    show(from);
    co_await CountUp(from, to, 1, seconds, show);
}

} // namespace vex
