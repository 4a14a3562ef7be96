/*
 * Places a node's children in a row, a column or a grid. `Refresh` measures the members, lets the
 * subclass's `Arrange` lay out boxes around an origin of its own, and then shifts the whole into
 * the node's rectangle. On the way it can size the node to its content or shrink it. The last
 * placements are kept, so a repeated call with the same outcome moves nothing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"

#include <algorithm>

namespace vex {
namespace {

Rect Around(const std::vector<Rect>& boxes) {
    // Starts from the first box, not from an empty rectangle, which would pull the origin into the
    // result.
    Rect whole = boxes.empty() ? Rect{} : boxes.front();
    for (const Rect& box : boxes)
        whole = {glm::min(whole.min, box.min), glm::max(whole.max, box.max)};
    return whole;
}

/// What a graphic covers around the pivot of a node that gives it no size.
Rect NaturalArea(const Graphic& graphic) {
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        return image->Area();
    // The share of the size that lies left of and below the pivot. A label 100 wide with an
    // `align` of 0 covers 0 to 100, and with 1 it covers -50 to 50.
    Vec2 origin(0.5f);
    if (const auto* label = dynamic_cast<const Label*>(&graphic))
        origin = {static_cast<float>(label->align) / 2,
                  1 - static_cast<float>(label->verticalAlign) / 2};
    const Vec2 size = graphic.PreferredSize();
    return {-size * origin, size * (1.0f - origin)};
}

} // namespace

VEX_COMPONENT(LayoutIgnore);
VEX_COMPONENT(RowLayout);
VEX_COMPONENT(ColumnLayout);
VEX_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields& fields) {
    fields("spacing", spacing);
    fields("padding", padding);
    fields("align", align);
    fields("reverse", reverse);
    fields("fit", fit);
    fields("shrink", shrink);
    fields("useScale", useScale);
}

void LayoutGroup::Rebuild() {
    // Forgetting the last placements makes `Refresh` write the positions again, even if the layout
    // is the same.
    _placed.clear();
    Refresh();
}

Vec2 LayoutGroup::Alignment() const {
    // Indexed by the value of `align`, so the order must match that enum. The fractions count from
    // the left and from the bottom.
    static const Vec2 kFractions[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0},
                                      {0, 1},       {1, 1},    {0, 0},    {1, 0}};
    return kFractions[static_cast<int>(align)];
}

void LayoutGroup::Refresh() {
    if (!IsEnabled())
        return;
    const std::vector<Node*> members = Members();
    std::vector<Vec2> sizes;
    for (Node* member : members) {
        // A nested group that fits its content must settle its size before it is measured here.
        if (auto* inner = member->Get<LayoutGroup>(); inner && inner->fit)
            inner->Refresh();
        sizes.push_back(Extent(*member).Size());
    }
    const std::vector<Rect> boxes = Arrange(sizes);
    const Rect whole = Around(boxes);
    if (fit)
        FitAround(whole.Size());

    // Read only now, because `FitAround` may have changed it.
    const Rect room = Self().LocalRect();
    // With a room from -100 to 100, a padding of 10 and content 120 wide, the slack is 60. Centred
    // content shifts by -100 + 10 + 30 = -60 and so spans -60 to 60.
    const Vec2 slack = room.Size() - 2.0f * padding - whole.Size();
    const Vec2 shift = room.min + padding + slack * Alignment() - whole.min;
    // A slack of -50 in a room 200 wide gives 200 / 250 = 0.8. Content that fits gives 1, which
    // undoes an earlier shrink.
    if (shrink && room.Size().x > 0)
        Self().SetSwell(room.Size().x / (room.Size().x - std::min(0.0f, slack.x)));
    std::vector<Placement> placed;
    // Subtracting the extent's centre allows for a pivot that is off centre.
    for (std::size_t i = 0; i < members.size(); ++i)
        placed.emplace_back(members[i], boxes[i].Center() + shift - Extent(*members[i]).Center());
    // Members are left alone while the layout is unchanged, so a motion that moves one of them is
    // not overwritten.
    if (placed == _placed)
        return;
    _placed = std::move(placed);
    for (const auto& [member, position] : _placed)
        member->SetLocalPosition(position);
}

// Leaves out children that are inactive, about to be destroyed or marked by an enabled
// `LayoutIgnore`.
std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = Self().Children();
    std::erase_if(members, [](const Node* child) {
        const LayoutIgnore* ignore = child->Get<LayoutIgnore>();
        return !child->ActiveSelf() || child->IsDoomed() || (ignore && ignore->IsEnabled());
    });
    if (reverse)
        std::ranges::reverse(members);
    return members;
}

// Each axis is judged alone: one without a size takes the graphic's natural extent, if there is a
// graphic. The result is relative to the child's pivot.
Rect LayoutGroup::Extent(const Node& child) const {
    Rect extent = child.LocalRect();
    for (const int axis : {0, 1}) {
        const Graphic* graphic = extent.Size()[axis] == 0 ? child.Get<Graphic>() : nullptr;
        if (!graphic)
            continue;
        const Rect natural = NaturalArea(*graphic);
        extent.min[axis] = natural.min[axis];
        extent.max[axis] = natural.max[axis];
    }
    return useScale ? Affine::From({}, 0, child.Scale()).Bounds(extent) : extent;
}

// An axis whose two anchors differ is stretched with the parent and keeps its size delta.
void LayoutGroup::FitAround(Vec2 contentSize) {
    Vec2 size = Self().SizeDelta();
    for (const int axis : {0, 1})
        if (Self().AnchorMin()[axis] == Self().AnchorMax()[axis])
            size[axis] = contentSize[axis] + 2 * padding[axis];
    Self().SetSizeDelta(size);
}

std::vector<Rect> RowLayout::Arrange(const std::vector<Vec2>& sizes) const {
    std::vector<Rect> boxes;
    float left = 0;
    for (const Vec2& size : sizes) {
        // Lines up the tops, middles or bottoms at height 0. Widths of 40 and 60 with a spacing of
        // 10 start at 0 and 50.
        const Vec2 corner(left, -size.y * Alignment().y);
        boxes.push_back({corner, corner + size});
        left += size.x + spacing.x;
    }
    return boxes;
}

std::vector<Rect> ColumnLayout::Arrange(const std::vector<Vec2>& sizes) const {
    std::vector<Rect> boxes;
    float top = 0;
    for (const Vec2& size : sizes) {
        // Boxes go downwards from 0: with a height of 30 and a spacing of 5, the second one's top
        // is at -35.
        const Vec2 corner(-size.x * Alignment().x, top - size.y);
        boxes.push_back({corner, corner + size});
        top -= size.y + spacing.y;
    }
    return boxes;
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", cell);
    fields("columns", columns);
}

std::vector<Rect> GridLayout::Arrange(const std::vector<Vec2>& sizes) const {
    Vec2 box = cell;
    // Without a cell size, the largest width and the largest height among the members are used.
    if (cell == Vec2{})
        for (const Vec2& size : sizes)
            box = glm::max(box, size);
    const Vec2 step = box + spacing;
    // One spacing is added because the last cell in a row needs none after it. A node 330 wide
    // with a padding of 10, cells of 70 and a spacing of 10 gives 320 / 80 = 4 columns. The small
    // addition below keeps rounding from losing a column that just fits.
    const float width = Self().Size().x - 2 * padding.x + spacing.x;
    const int across = std::max(1, columns > 0 ? columns : Truncate(width / step.x + 1e-3f));

    std::vector<Rect> boxes;
    for (int i = 0; i < Count(sizes); ++i) {
        const int row = i / across;
        // The last row may be shorter and is aligned by its own count. With 5 members, 3 across
        // and centred, the full row starts at -1.5 steps and the row of 2 at -1.
        const int inRow = std::min(across, Count(sizes) - row * across);
        const Vec2 corner = step * Vec2(i % across - inRow * Alignment().x, -row);
        boxes.push_back({corner, corner + box});
    }
    return boxes;
}

} // namespace vex
