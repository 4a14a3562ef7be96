#pragma once

#include "engine/scene/Template.h"

#include <map>

namespace vex {

class ScrollView;

/// A list of any length in the scroll view of its node, with cells only for what is in view.
class RecyclingList : public Component {
public:
    /// Dresses `cell`, which may have shown another entry before, as the entry at `index`.
    using Fill = std::function<void(Node& cell, int index)>;

    void Describe(Fields& fields) override;
    void Validate() override;

    /// Shows `count` entries, filling every cell in view anew. The relative position is kept.
    /// `fill` is called again whenever an entry comes into view.
    void Reload(int count, Fill fill);
    int EntryCount() const { return _count; }
    /// The cell of an entry in view, else null.
    Node* CellAt(int index) const;
    /// The cells in view, by the index of their entry.
    const std::map<int, Handle<Node>>& VisibleCells() const { return _visible; }
    /// Scrolls at once so that the entry is the first in view, as far as the list allows.
    void JumpTo(int index);
    ScrollView& View() const;

private:
    void OnCreated() override;
    void OnLateUpdate() override { Refresh(); }
    void Refresh();
    void Recycle(int first, int end);
    void ShowEntry(int index);
    float Step() const { return _cellSize + _spacing; }

    Template _cell;
    /// Along the axis that scrolls.
    float _cellSize = 100;
    float _spacing = 0;
    /// Before the first and after the last cell.
    float _padding = 0;
    /// How many cells share the breadth of the list.
    int _lanes = 1;

    int _count = 0;
    Fill _fill;
    std::map<int, Handle<Node>> _visible;
    std::vector<Handle<Node>> _spare;
};

} // namespace vex
