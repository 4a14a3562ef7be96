/*
 * Builds a frame in three steps: it walks the active tree and lists the visible graphics with what
 * they inherit, sorts them by order, and has each paint itself into the mesh. Canvases are fitted
 * before the walk, because masks and graphics read their nodes' transforms. The clips made on the
 * walk are pointed to until the painting is done.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vex {

void DrawList::Build(Atlas& atlas) {
    Canvas::FitAll();
    _steady = Camera::ToScreen();
    // The offset is applied in world units, before the scaling to pixels.
    _shaken = _steady * Affine{.origin = Camera::ShakeOffset()};
    _mesh.Clear();
    _items.clear();
    _clipCount = 0;
    Collect(World::Root(), {});
    // A stable sort keeps tree order among items of equal order, so children cover their parents.
    std::ranges::stable_sort(_items, {}, [](const Item& item) { return item.context.order; });
    for (const Item& item : _items)
        Log::Guarded([&] { Paint(item, atlas); });
}

void DrawList::Collect(const Node& node, Context context) {
    context.order = node.order.value_or(context.order);
    const std::size_t firstItem = _items.size();
    const Mask* mask = nullptr;
    for (const auto& component : node.Components()) {
        Visual* visual = component->AsVisual();
        if (!visual || !visual->IsEnabled())
            continue;
        visual->Influence(context.scope);
        if (Graphic* graphic = visual->AsGraphic(); graphic && graphic->GetColor().a > 0)
            _items.push_back({graphic});
        mask = mask ? mask : visual->AsMask();
    }
    // A faded-out node drops its own graphics and skips its whole subtree.
    if (context.scope.alpha <= 0) {
        _items.resize(firstItem);
        return;
    }
    // The context is filled in only after the loop, so that a component's influence also reaches
    // graphics listed before it on the same node.
    for (std::size_t i = firstItem; i < _items.size(); ++i)
        _items[i].context = context;
    // The mask, the first found on the node, clips the children but not the node's own graphics.
    if (mask)
        context.clip = &AddClip(*mask, context);
    for (const Node* child : node.Children())
        if (child->IsActive())
            Collect(*child, context);
}

const Clip& DrawList::AddClip(const Mask& mask, const Context& context) {
    // A deque does not move its elements when it grows at the end, so the pointers held by items
    // and inner clips stay valid.
    if (_clipCount == _clips.size())
        _clips.emplace_back();
    Clip& clip = _clips[_clipCount++];
    // The mask uses the same shaken or steady transform as the graphics in its scope, so both move
    // together.
    clip.Set(mask, ToScreen(context.scope) * mask.Self().ToWorld(), context.clip);
    return clip;
}

void DrawList::Paint(const Item& item, Atlas& atlas) {
    Graphic& graphic = *item.graphic;
    const DrawScope& scope = item.context.scope;
    Painter painter(_mesh, atlas,
                    {.nodeToWorld = graphic.Self().ToWorld(),
                     .worldToScreen = ToScreen(scope),
                     .tint = graphic.GetColor(),
                     .alpha = scope.alpha,
                     .intensity = scope.intensity * graphic.intensity,
                     .additive = graphic.additive,
                     .clip = item.context.clip,
                     .cutout = graphic.cutout});
    graphic.Draw(painter);
}

const Affine& DrawList::ToScreen(const DrawScope& scope) const {
    return scope.shaken ? _shaken : _steady;
}

} // namespace vex
