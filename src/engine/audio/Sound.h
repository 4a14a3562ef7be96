#pragma once

#include "engine/core/Fields.h"

namespace vex {

/// A baked sound, `sounds/<name>.ogg`. Cheap to copy, valid for the whole run, and usable without
/// a sound device.
class Sound {
public:
    Sound() = default;

    /// Throws `DataError` when there is no such sound or its file is damaged. May run on any
    /// thread.
    static Sound Named(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sound&) const = default;
    const std::string& Name() const { return _data->name; }
    float Seconds() const { return _data->seconds; }
    /// A long track. It is streamed, and the volume of effects does not touch it.
    bool IsMusic() const;

private:
    struct Data {
        std::string name;
        float seconds = 0;
    };

    const Data* _data = nullptr;
};

void Read(const Source& source, Sound& sound);

} // namespace vex
