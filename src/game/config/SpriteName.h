#pragma once

#include "engine/render/Sprite.h"

namespace vex {

/// A sprite that is looked up only when it is shown, so that rules can load without any art.
/// It converts to `Sprite`; the empty name gives none.
struct SpriteName {
    std::string name;

    operator Sprite() const { return name.empty() ? Sprite() : Sprite::Named(name); }
};

inline void Read(const Source& source, SpriteName& sprite) {
    Read(source, sprite.name);
}

} // namespace vex
