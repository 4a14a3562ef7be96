#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/TextLayout.h"

namespace vex {

VEX_ENUM(TextAlign, Left, Center, Right);
VEX_ENUM(VerticalAlign, Top, Middle, Bottom);

/// Outlined text in the node's rectangle; see `ParseRichText` for its tags. A side of the
/// rectangle that is 0 sets no limit. Fields may be set at any time: the layout follows them.
class Label : public Graphic {
public:
    std::string text;
    float size = 40;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// Gets smaller until it fits the rectangle.
    bool shrink = true;
    /// From baseline to baseline, in sizes.
    float lineHeight = 1.15f;
    bool outline = true;
    Color outlineColor{0.169f, 0.114f, 0.227f, 1};

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    /// At full size; when it wraps, at the node's width.
    Vec2 PreferredSize() const override;
    void CopyLook(Node& target) const override;

    /// The text without its tags.
    std::string PlainText() const;
    /// The letters as they are drawn, placed from the lower left of the node's rectangle.
    const TextLayout& Layout() const;

private:
    /// A layout, and what it was made from.
    struct Cached {
        std::string text;
        TextLayout::Request request;
        TextLayout layout;

        const TextLayout& For(const std::string& newText, const TextLayout::Request& newRequest);
    };

    /// In sizes: the floor that the canvas sets, for a legible text on this window.
    float SmallestSize() const;
    TextLayout::Request MakeRequest() const;
    void DrawLetter(Painter& painter, const TextLayout::Placed& placed, Vec2 corner,
                    bool behind) const;

    mutable Cached _drawn;
    mutable Cached _preferred;
};

} // namespace vex
