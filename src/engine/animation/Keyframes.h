#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Fields.h"

#include <algorithm>

namespace vex {

/// `[time, value]` or `[time, value, ease]`. The ease shapes the way into the key.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::InOutSine;
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// A null value is the type's empty one.
template <class T>
void Read(const Source& source, Keyframe<T>& key) {
    const std::vector<Json>& items = source.json.Items();
    if (items.size() != 2 && items.size() != 3)
        throw DataError("expected [time, value] or [time, value, ease]");
    key.time = items[0].AsFloat();
    if (!items[1].IsNull())
        Read(source.With(items[1]), key.value);
    if (items.size() == 3)
        Read(source.With(items[2]), key.ease);
}

/// Reads a channel: at least one key, in the order of their times.
template <class T>
Keyframes<T> ReadKeyframes(const Source& source) {
    Keyframes<T> keys;
    Read(source, keys);
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time))
        throw DataError("expected keys in the order of their times");
    return keys;
}

/// A channel's value at `time`. What cannot blend switches at its keys.
template <class T>
T Sample(const Keyframes<T>& keys, float time) {
    const auto next = std::ranges::find_if(keys, [time](auto& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Keyframe<T>& last = next[-1];
    if (next == keys.end())
        return last.value;

    [[maybe_unused]] const float way =
        Eased(next->ease, (time - last.time) / (next->time - last.time));
    if constexpr (std::is_same_v<T, Color>)
        return Mix(last.value, next->value, way);
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>)
        return last.value + (next->value - last.value) * way;
    else
        return last.value;
}

/// Calls `read` with the name and the value of each member, naming the member in any fault.
template <class Reader>
void ReadMembers(const Source& source, Reader read) {
    for (const auto& [name, value] : source.json.Members()) {
        try {
            read(name, source.With(value));
        } catch (const DataError& fault) {
            throw fault.Within(name);
        }
    }
}

} // namespace vex
