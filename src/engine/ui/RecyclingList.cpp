/*
 * Shows a long list with few cells by handing those that scroll out of view to the entries that
 * come in. `Reload` sizes the content for all entries. `Refresh`, run on scrolling and on late
 * update, finds the range of indexes in view, lets `Recycle` move cells outside it from `_visible`
 * to `_spare`, and has `ShowEntry` fill the gaps.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Numbers.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace vex {

VEX_COMPONENT(RecyclingList);

void RecyclingList::Describe(Fields& fields) {
    fields("cell", _cell);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("padding", _padding);
    fields("lanes", _lanes);
}

void RecyclingList::Validate() {
    if (!_cell || Step() <= 0 || _lanes < 1 || !Self().Get<ScrollView>())
        throw DataError("needs a cell, a cell size, a lane and a scroll view on its node");
}

void RecyclingList::Reload(int count, Fill fill) {
    ScrollView& view = View();
    // Read before the content is resized, since it is a share of the old scroll range.
    const float position = view.NormalizedPosition();
    Recycle(0, 0);
    // Count and fill must be in place before the position is restored, as that can raise
    // `scrolled` and so run `Refresh`.
    _count = std::max(0, count);
    _fill = std::move(fill);

    // Rounds up: 10 entries in 3 lanes give (10 + 2) / 3 = 4 lines.
    const int lines = (_count + _lanes - 1) / _lanes;
    Vec2 size = view.Content().Size();
    size[view.IsHorizontal() ? 0 : 1] = std::max(0.0f, lines * Step() - _spacing) + 2 * _padding;
    view.Content().SetSize(size);
    view.SetNormalizedPosition(position);
    Refresh();
}

Node* RecyclingList::CellAt(int index) const {
    const auto found = _visible.find(index);
    return found == _visible.end() ? nullptr : found->second.Get();
}

void RecyclingList::JumpTo(int index) {
    // The padding is not added, so the line stops that far from the view's edge, unless the offset
    // is clamped.
    View().SetOffset(index / _lanes * Step());
    Refresh();
}

ScrollView& RecyclingList::View() const {
    return Self().Require<ScrollView>();
}

void RecyclingList::OnCreated() {
    Listen(View().scrolled, &RecyclingList::Refresh);
}

void RecyclingList::Refresh() {
    const float start = View().Offset() - _padding;
    const int firstLine = Truncate(std::floor(start / Step()));
    const int endLine = Truncate(std::ceil((start + View().ViewLength()) / Step()));
    const int first = std::max(0, firstLine * _lanes);
    const int end = std::min(_count, endLine * _lanes);
    Recycle(first, end);
    for (int index = first; index < end; ++index)
        if (!CellAt(index))
            ShowEntry(index);
}

// From the back, so that a reload gives each entry the cell that it had.
void RecyclingList::Recycle(int first, int end) {
    const auto shown = _visible;
    for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
        const auto& [index, cell] = *each;
        if (index >= first && index < end)
            continue;
        _visible.erase(index);
        _spare.push_back(cell);
        if (cell)
            cell->SetActive(false);
    }
}

void RecyclingList::ShowEntry(int index) {
    std::erase(_spare, nullptr);
    if (_spare.empty())
        _spare.emplace_back(&_cell.Build(View().Content()));
    Node& cell = *_spare.back();
    _spare.pop_back();
    _visible[index] = &cell;

    const bool horizontal = View().IsHorizontal();
    const float lane = (index % _lanes + 0.5f) / _lanes;
    const float along = _padding + index / _lanes * Step() + _cellSize / 2;
    const Vec2 anchor = horizontal ? Vec2(0, 1 - lane) : Vec2(lane, 1);
    const Vec2 size = cell.Size();
    cell.SetAnchors(anchor, anchor);
    cell.SetSize(size);
    // Subtracting the rectangle's centre puts the middle of the cell on the spot, wherever its
    // pivot is.
    cell.SetAnchoredPosition((horizontal ? Vec2(along, 0) : Vec2(0, -along)) -
                             cell.LocalRect().Center());
    cell.SetActive(true);
    _fill(cell, index);
}

} // namespace vex
