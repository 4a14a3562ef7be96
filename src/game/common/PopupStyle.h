#pragma once

#include "game/config/Enums.h"

namespace vex {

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
    /// The scale at which its content rests on a wide window; see `RestScale`.
    float scale = 1;
    /// Whether closing it opens what waits in the queues of `MainController`.
    bool drains = false;
    float growSeconds = 0.25f;

    /// A window narrower than the canvas's reference leaves the canvas as wide and makes it taller,
    /// so there every popup rests at full size, which keeps its small print legible.
    float RestScale() const;

    /// Null for a type that has no popup.
    static const PopupStyle* Of(PopupType type);
};

} // namespace vex
