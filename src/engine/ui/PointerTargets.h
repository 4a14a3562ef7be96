#pragma once

#include "engine/scene/Node.h"

namespace vex {

/// The nodes that stop the pointer at this moment: those with a running pointer handler or a
/// graphic that `blocksPointer`, outside any group that lets it through. Keep it for no frame.
class PointerTargets {
public:
    PointerTargets();

    /// From back to front.
    const std::vector<Node*>& All() const { return _targets; }
    Node* TopmostAt(Vec2 pixel) const;

    /// Whether the masks above `node` let it show at that point of the world.
    static bool IsUnmasked(const Node& node, Vec2 point);
    /// False within a group that is not interactable.
    static bool IsInteractable(const Node& node);

private:
    /// Where a target lies, worked out once for all the pixels that are asked about.
    struct Area {
        Node* node;
        Affine toLocal;
        Rect rect;
        bool isBelowMask;
    };

    std::vector<Node*> _targets;
    std::vector<Area> _areas;
};

} // namespace vex
