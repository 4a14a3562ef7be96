#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Clip.h"
#include "engine/render/Visual.h"

#include <deque>

namespace vex {

/// Turns the world, as the main camera sees it, into triangles. It needs no renderer.
class DrawList {
public:
    /// Replaces the frame. What it shows for the first time is added to `atlas`.
    void Build(Atlas& atlas);
    const Mesh& Frame() const { return _mesh; }

private:
    /// What a node inherits.
    struct Context {
        DrawScope scope;
        int order = 0;
        const Clip* clip = nullptr;
    };

    struct Item {
        Graphic* graphic = nullptr;
        Context context;
    };

    void Collect(const Node& node, Context context);
    const Clip& AddClip(const Mask& mask, const Context& context);
    void Paint(const Item& item, Atlas& atlas);
    const Affine& ToScreen(const DrawScope& scope) const;

    Mesh _mesh;
    Affine _steady;
    Affine _shaken;
    std::vector<Item> _items;
    /// Reused from frame to frame; the first `_clipCount` are in use.
    std::deque<Clip> _clips;
    std::size_t _clipCount = 0;
};

} // namespace vex
