#pragma once

#include "engine/render/Sprite.h"

namespace vex {

/// One character or inline sprite, with what the tags around it say.
struct Letter {
    char32_t code = 0;
    Sprite sprite;
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool struck = false;
};

/// Reads UTF-8 with the tags `<color=#rrggbb>`, `<size=40>`, `<size=80%>`, `<b>`, `<s>`, their
/// closing tags, `<br>` and `<sprite=sheet/name>`. Anything else in angle brackets is text.
/// A sprite without a sheet is one of `ui/icons`; an unknown one is logged.
std::vector<Letter> ParseRichText(std::string_view text, float size);
/// The text without its tags.
std::string StripTags(std::string_view text);

} // namespace vex
