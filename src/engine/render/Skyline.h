#pragma once

#include <optional>
#include <vector>

namespace vex {

/// Lays rectangles on a square page, each as near its top as it fits below those laid before. A
/// tall picture thus leaves the width beside it for the next ones, where rows of fixed height
/// would leave it empty.
class Skyline {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    /// Where a rectangle would lie: its upper left corner, and the step of the edge below it.
    struct Spot {
        Corner corner;
        std::size_t step = 0;
    };

    explicit Skyline(int side) : _edge{{0, 0, side}}, _side(side) {}

    /// The place nearest the top for a rectangle of that size, leftmost of those; none if the
    /// page has no room for it.
    std::optional<Spot> Find(int width, int height) const;
    /// Lays a rectangle of that width and height where `Find` gave, with nothing laid since.
    void Lay(const Spot& spot, int width, int height);

private:
    /// A stretch of the lower edge of what is laid, from `x` on: its first free row.
    struct Step {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    /// The first free row under a rectangle of that width laid from the step on, if it fits.
    std::optional<int> RowUnder(std::size_t step, int width) const;

    /// From left to right, with no gap.
    std::vector<Step> _edge;
    int _side = 0;
};

} // namespace vex
