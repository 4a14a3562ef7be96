#include "engine/render/Label.h"

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

/// The smallest capitals that read with ease, in pixels of the window: where a narrow window makes
/// a canvas follow its width, no text on it is drawn smaller, however narrow its box, unless the
/// window is narrower than the game is made for.
constexpr float kSmallestCapitals = 14;
/// On a window this wide the canvas's reference takes its width in pixels; narrower ones shrink
/// all alike.
constexpr float kNarrowestWidth = 1024;
/// The floor follows the nodes that scale a label between it and its canvas down to this; below
/// it, as while a popup grows in from nothing, the small print shrinks with the rest.
constexpr float kLeastSeenScale = 0.5f;
/// A pulse or a squash of a few percent leaves the floor where it is.
constexpr float kSeenAsRest = 0.95f;

/// The scale that the floor sees: in steps, rounded towards more room for the capitals, so that a
/// growing popup or a pulsing button lays its text out a few times rather than each frame.
float SeenScale(float scale) {
    if (scale >= 1)
        return std::floor(scale * 4) / 4;
    if (scale >= kSeenAsRest)
        return 1;
    return std::max(kLeastSeenScale, std::floor(scale * 10 + 1e-3f) / 10);
}

/// The font has one weight, so bold is the letter twice, this many sizes apart.
constexpr float kBoldShift = 0.04f;

Rect StrikeOf(const TextLayout::Placed& placed, Vec2 pen, bool behind) {
    const float size = placed.letter.size;
    const float middle = pen.y + Font::CapHeight() * size / 2;
    const float half = size * (behind ? 0.055f : 0.03f);
    return {{pen.x, middle - half}, {pen.x + placed.advance, middle + half}};
}

} // namespace

VEX_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", size);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("wrap", wrap);
    fields("shrink", shrink);
    fields("lineHeight", lineHeight);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
}

void Label::CopyLook(Node& target) const {
    Label& copy = AddLookalike<Label>(target);
    copy.text = text;
    copy.size = size;
    copy.align = align;
    copy.verticalAlign = verticalAlign;
    copy.wrap = wrap;
    copy.shrink = shrink;
    copy.lineHeight = lineHeight;
    copy.outline = outline;
    copy.outlineColor = outlineColor;
}

std::string Label::PlainText() const {
    return StripTags(text);
}

float Label::SmallestSize() const {
    // Where the canvas keeps its height, text is drawn as large as it was made, or larger.
    const Canvas* canvas = Self().GetInParents<Canvas>();
    if (!canvas || !canvas->FollowsWidth())
        return 0;
    float scale = 1;
    for (const Node* node = &Self(); node != &canvas->Self(); node = node->Parent())
        scale *= std::abs(node->Scale().y);
    const float unit = std::max(canvas->UnitPixels(), kNarrowestWidth / canvas->reference.x);
    return kSmallestCapitals / Font::CapHeight() / unit / SeenScale(scale);
}

TextLayout::Request Label::MakeRequest() const {
    const Vec2 alignment{static_cast<int>(align) * 0.5f,
                         1 - static_cast<int>(verticalAlign) * 0.5f};
    return {size, Self().Size(), alignment, lineHeight, wrap, shrink, SmallestSize()};
}

const TextLayout& Label::Cached::For(const std::string& newText,
                                     const TextLayout::Request& newRequest) {
    if (newText != text || newRequest != request) {
        text = newText;
        request = newRequest;
        layout = TextLayout::Of(text, request);
    }
    return layout;
}

const TextLayout& Label::Layout() const {
    return _drawn.For(text, MakeRequest());
}

Vec2 Label::PreferredSize() const {
    TextLayout::Request request = MakeRequest();
    request.box = {wrap ? request.box.x : 0, 0};
    request.shrink = false;
    return _preferred.For(text, request).bounds.Size();
}

void Label::Draw(Painter& painter) {
    const TextLayout& layout = Layout();
    const Vec2 corner = Self().LocalRect().min;
    if (!painter.IsVisible({corner + layout.bounds.min - size, corner + layout.bounds.max + size}))
        return;
    // The label's colour is that of its letters alone; only its opacity reaches everything.
    painter.SetTint(kWhite.WithAlpha(GetColor().a));
    if (outline)
        for (const TextLayout::Placed& placed : layout.letters)
            DrawLetter(painter, placed, corner, true);
    for (const TextLayout::Placed& placed : layout.letters)
        DrawLetter(painter, placed, corner, false);
}

void Label::DrawLetter(Painter& painter, const TextLayout::Placed& placed, Vec2 corner,
                       bool behind) const {
    const Letter& letter = placed.letter;
    const Vec2 pen = corner + placed.pen;
    if (letter.sprite) {
        const Rect area = TextLayout::SpriteArea(letter);
        if (!behind)
            painter.Quad(letter.sprite, {pen + area.min, pen + area.max});
        return;
    }
    const Color color = behind ? outlineColor : letter.color.value_or(GetColor().WithAlpha(1));
    painter.Glyph(letter.code, pen, letter.size, behind, color);
    if (letter.bold)
        painter.Glyph(letter.code, pen + Vec2{kBoldShift * letter.size, 0}, letter.size, behind,
                      color);
    if (letter.struck && !behind) {
        if (outline)
            painter.Quad({}, StrikeOf(placed, pen, true), {}, outlineColor);
        painter.Quad({}, StrikeOf(placed, pen, false), {}, color);
    }
}

} // namespace vex
