#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace vex {

VEX_ENUM(ImageFit, Stretch, Contain, Cover);
/// The side from which an image fills, or for `Radial` the sweep around its middle.
VEX_ENUM(FillFrom, Left, Right, Bottom, Top, Radial);

/// A sprite over the node's rectangle, nine-sliced if it has a border; plain colour without one.
/// On a node with no size the sprite is drawn at its own size, with its pivot on the node.
class Image : public Graphic {
public:
    Sprite sprite;
    /// `Contain` and `Cover` keep the sprite's proportions; `Cover` crops it to the rectangle.
    ImageFit fit = ImageFit::Stretch;
    /// How much is shown, from 0 to 1. A sliced bar gets shorter and keeps both its caps.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Where a radial fill starts, in degrees counter-clockwise from the right.
    float fillAngle = 90;
    bool clockwise = true;
    /// Repeats the sprite at its own size from the lower left.
    bool tiled = false;
    bool flipX = false;
    bool flipY = false;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    Vec2 PreferredSize() const override;
    void CopyLook(Node& target) const override;

    /// Gives the node the sprite's own size.
    void SetNativeSize();
    /// What the whole picture covers, in the node's units.
    Rect Area() const;

private:
    Rect Filled(Rect area) const;
    Rect Flipped(Rect uv) const;
    Rect WholeUv(const Rect& area) const;
    void DrawSliced(Painter& painter, const Rect& area) const;
    void DrawTiled(Painter& painter, const Rect& area) const;
    void DrawRadial(Painter& painter, const Rect& area) const;
};

} // namespace vex
