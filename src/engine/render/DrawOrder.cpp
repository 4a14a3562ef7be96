/*
 * Flattens the active tree into pairs of order and node, parents first, and sorts them stably so
 * that equal orders keep that sequence.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Canvas.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vex {
namespace {

using Ordered = std::pair<int, Node*>;

void Collect(Node& node, int inherited, std::vector<Ordered>& found) {
    // A node's own order replaces the inherited one: under a parent at 5, a child set to 2 comes
    // before it.
    const int order = node.order.value_or(inherited);
    found.emplace_back(order, &node);
    for (Node* child : node.Children())
        if (child->IsActive())
            Collect(*child, order, found);
}

} // namespace

std::vector<Node*> NodesInDrawOrder() {
    Canvas::FitAll();
    std::vector<Ordered> found;
    Collect(World::Root(), 0, found);
    std::ranges::stable_sort(found, {}, &Ordered::first);
    std::vector<Node*> nodes(found.size());
    std::ranges::transform(found, nodes.begin(), &Ordered::second);
    return nodes;
}

} // namespace vex
