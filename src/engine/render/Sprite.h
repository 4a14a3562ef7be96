#pragma once

#include "engine/core/Fields.h"

namespace vex {

struct SpriteData;

/// A baked picture, named "<sheet>/<name>". Cheap to copy, valid for the whole run, and usable
/// without a renderer: its pixels load when it is first drawn.
class Sprite {
public:
    Sprite() = default;

    /// Throws `DataError` when there is no such sprite.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& Name() const;
    /// What the picture covers around its pivot, in art units with y up.
    const Rect& Box() const;
    const SpriteData& Data() const { return *_data; }

private:
    const SpriteData* _data = nullptr;
};

void Read(const Source& source, Sprite& sprite);

} // namespace vex
