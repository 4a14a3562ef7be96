#pragma once

#include "engine/render/RichText.h"

namespace vex {

/// Rich text, broken into lines and placed. It needs no renderer.
struct TextLayout {
    struct Request {
        float size = 0;
        /// A side of 0 sets no limit.
        Vec2 box;
        /// Where the text sits in the box, as fractions from its lower left.
        Vec2 alignment;
        /// From baseline to baseline, in sizes.
        float lineHeight = 1;
        bool wrap = false;
        bool shrink = false;
        /// No letter is drawn smaller, whatever its own size or the shrinking.
        float smallest = 0;

        bool operator==(const Request&) const = default;
    };

    struct Placed {
        /// Its size is the one that it is drawn at.
        Letter letter;
        /// Where it starts on its baseline, from the lower left of the box.
        Vec2 pen;
        float advance = 0;
    };

    std::vector<Placed> letters;
    /// What the lines take, with room for the outline.
    Rect bounds;
    int lineCount = 0;
    /// Below 1 when the text had to shrink.
    float scale = 1;

    static TextLayout Of(std::string_view text, const Request& request);
    /// What the sprite of a letter covers, from its pen.
    static Rect SpriteArea(const Letter& letter);
};

} // namespace vex
