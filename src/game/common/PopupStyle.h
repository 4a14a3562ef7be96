#pragma once

#include "game/config/Enums.h"

namespace vex {

class Node;

enum class PopupMotion {
    /// Shows and hides at once, and leaves its content's scale alone.
    Immediate,
    /// Grows from nothing, and shrinks away.
    Grow,
    /// Is there at once, and shrinks away.
    Appear,
    /// Slides up from the bottom, pushing the camp, and down again.
    Slide,
};

/// How one kind of popup comes and goes.
struct PopupStyle {
    PopupType type;
    /// Below `templates/popups`.
    const char* templateName;
    PopupMotion motion;
    /// The scale at which its content rests where its canvas keeps its height; see `RestScale`.
    float scale = 1;
    /// Whether closing it opens what waits in the queues of `MainController`.
    bool drains = false;
    float growSeconds = 0.25f;

    /// Where a narrow window makes the canvas follow its width, the canvas is as wide and taller,
    /// so there every popup rests at full size, which keeps its small print legible.
    float RestScale(const Node& content) const;

    /// Null for a type that has no popup.
    static const PopupStyle* Of(PopupType type);
};

} // namespace vex
