#pragma once

#include "engine/scene/Node.h"

namespace vex {

/// Every active node from back to front: by `Node::order`, which is 0 at the root and holds for
/// all below the node that sets it, and then in tree order. Canvases are fitted first.
std::vector<Node*> NodesInDrawOrder();

} // namespace vex
