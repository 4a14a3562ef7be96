/*
 * Packs rectangles under an edge of steps that spans the page's width. Find tries the left end of
 * each step and picks the topmost row; Lay then rewrites the edge there. A Spot holds an index
 * into the edge, so laying anything makes earlier spots stale.
 */
#include "engine/render/Skyline.h"

#include <algorithm>

namespace vex {

std::optional<int> Skyline::RowUnder(std::size_t step, int width) const {
    int row = 0;
    for (int covered = 0; covered < width; covered += _edge[step++].width) {
        if (step == _edge.size())
            return std::nullopt;
        // The deepest step decides: across steps at rows 5 and 8, the rectangle starts at row 8.
        row = std::max(row, _edge[step].y);
    }
    return row;
}

std::optional<Skyline::Spot> Skyline::Find(int width, int height) const {
    std::optional<Spot> best;
    for (std::size_t step = 0; step < _edge.size() && _edge[step].x + width <= _side; ++step)
        if (const std::optional<int> row = RowUnder(step, width);
            row && *row + height <= _side && (!best || *row < best->corner.y))
            best = Spot{{_edge[step].x, *row}, step};
    return best;
}

void Skyline::Lay(const Spot& spot, int width, int height) {
    const int end = spot.corner.x + width;
    // The steps that the rectangle covers give way to its own lower edge.
    auto covered = _edge.begin() + static_cast<std::ptrdiff_t>(spot.step);
    auto past = covered;
    while (past != _edge.end() && past->x + past->width <= end)
        ++past;
    if (past != _edge.end() && past->x < end) {
        // A step covered in part keeps its right end: with end 30, one from 20 of width 20 becomes
        // 30, width 10.
        past->width -= end - past->x;
        past->x = end;
    }
    auto laid = _edge.insert(_edge.erase(covered, past),
                             Step{spot.corner.x, spot.corner.y + height, width});
    // Neighbours at the same row make one step.
    if (laid != _edge.begin() && std::prev(laid)->y == laid->y) {
        std::prev(laid)->width += laid->width;
        // The merged step becomes `laid`, so that the right neighbour can join it too.
        laid = std::prev(_edge.erase(laid));
    }
    if (const auto next = std::next(laid); next != _edge.end() && next->y == laid->y) {
        laid->width += next->width;
        _edge.erase(next);
    }
}

} // namespace vex
