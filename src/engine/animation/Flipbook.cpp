/*
 * Moves a fractional place through the sprites each frame and writes the sprite at its whole part
 * into the node's `Image` or, without one, its `Ribbon`.
 */
#include "engine/animation/Flipbook.h"

#include "engine/animation/Ribbon.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"

#include <cmath>

namespace vex {

VEX_COMPONENT(Flipbook);

void Flipbook::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("fps", fps);
    fields("loop", loop);
    fields("destroyWhenDone", destroyWhenDone);
    fields("unscaled", unscaled);
}

void Flipbook::OnEnabled() {
    _place = 0;
    Show();
}

void Flipbook::OnAnimate() {
    const auto count = static_cast<float>(sprites.size());
    _place += (unscaled ? Time::RealDelta() : Time::Delta()) * fps;
    // Tested before the wrap below, which would keep a looping place under `count` for good.
    if (destroyWhenDone && _place >= count)
        return Self().Destroy();
    if (loop && count > 0)
        _place = std::fmod(_place, count);
    Show();
}

void Flipbook::Show() {
    if (sprites.empty())
        return;
    Image* image = Self().Get<Image>();
    Sprite& shown = image ? image->sprite : Self().Require<Ribbon>().sprite;
    // The clamp holds the last sprite without `loop`: of 4 sprites, place 5.2 shows number 3.
    shown = sprites[std::clamp(Truncate(_place), 0, Count(sprites) - 1)];
}

} // namespace vex
