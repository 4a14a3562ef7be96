#pragma once

#include "engine/scene/Component.h"

namespace vex {

VEX_ENUM(LayoutAlign, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);

/// While it is enabled, the layout group of the parent leaves this node alone.
class LayoutIgnore : public Component {};

/// Places the shown children of its node; it never resizes them. A side of a child that is 0
/// counts as long as its picture or text. Children are moved only when the arrangement changes,
/// so they can be animated in between, and not at all while the group is disabled.
class LayoutGroup : public Component {
public:
    Vec2 spacing{};
    /// Kept free at the sides, and at the top and the bottom.
    Vec2 padding{};
    LayoutAlign align = LayoutAlign::Center;
    /// Starts with the last child.
    bool reverse = false;
    /// Makes the node as large as what it holds, on each axis where it does not stretch.
    bool fit = false;
    /// Draws the node smaller, around its middle, when what it holds is too wide.
    bool shrink = false;
    /// Measures children with their scale. Leave it off where their scale is animated.
    bool useScale = false;

    void Describe(Fields& fields) override;

    /// Places the children now, in place of at the end of the frame.
    void Rebuild();

protected:
    /// A box for each of these sizes, wherever the whole may lie.
    virtual std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const = 0;
    /// `align` as fractions from the lower left.
    Vec2 Alignment() const;

private:
    /// A child, and the place of its pivot.
    using Placement = std::pair<Handle<Node>, Vec2>;

    void OnEnabled() override { Rebuild(); }
    void OnLateUpdate() override { Refresh(); }
    void Refresh();
    std::vector<Node*> Members() const;
    Rect Extent(const Node& child) const;
    void FitAround(Vec2 contentSize);

    std::vector<Placement> _placed;
};

/// From left to right.
class RowLayout : public LayoutGroup {
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const override;
};

/// From top to bottom.
class ColumnLayout : public LayoutGroup {
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const override;
};

/// Row by row in equal cells. A last row that is not full is aligned like the whole.
class GridLayout : public LayoutGroup {
public:
    /// 0 takes the size of the largest child.
    Vec2 cell{};
    /// 0 takes as many as fit.
    int columns = 0;

    void Describe(Fields& fields) override;

private:
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const override;
};

} // namespace vex
