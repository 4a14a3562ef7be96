#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Graphic;
class Mask;

/// What a node hands down to everything that it holds while a frame is drawn.
struct DrawScope {
    float alpha = 1;
    float intensity = 1;
    /// False within a canvas, which the camera's shake leaves alone.
    bool shaken = true;
};

/// A component that has a say in how its node looks.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }
    /// Gives `target` a component that looks like this one and does nothing. See `CloneLook`.
    virtual void CopyLook(Node& /*target*/) const {}

private:
    friend class DrawList;

    virtual void Influence(DrawScope&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Mask* AsMask() { return nullptr; }
};

/// A copy of what `node` shows, as the last child of `parent` and at the same place in the world.
/// It has the names and rectangles of the original, but no behaviour, and blocks no pointer.
Node& CloneLook(const Node& node, Node& parent);

} // namespace vex
