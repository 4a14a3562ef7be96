/*
 * Takes a snapshot of the nodes that can stop the pointer and tells which of them is topmost at a
 * pixel. The constructor filters the nodes in draw order and stores the inverse transform and
 * rectangle of each; `TopmostAt` searches these from the end, so that what is drawn last wins.
 * Masks are tested at the time of the query.
 */
#include "engine/ui/PointerTargets.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Graphic.h"
#include "engine/render/Group.h"
#include "engine/render/Mask.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>

namespace vex {
namespace {

bool GroupsAllow(const Node& start, bool Group::*setting) {
    for (const Node* node = &start; node; node = node->Parent())
        if (const Group* group = node->Get<Group>();
            group && group->IsEnabled() && !(group->*setting))
            return false;
    return true;
}

bool StopsPointer(const std::unique_ptr<Component>& component) {
    if (!component->IsEnabled())
        return false;
    // For a graphic `blocksPointer` alone decides, even if the same component is a handler too.
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
        return graphic->blocksPointer;
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    return handler && handler->isPointerTarget;
}

// A determinant of 0, as with a scale of 0, is ruled out because the constructor inverts the
// transform.
bool IsTarget(const Node& node) {
    return node.Size().x > 0 && node.Size().y > 0 &&
           std::ranges::any_of(node.Components(), StopsPointer) &&
           GroupsAllow(node, &Group::blocksPointer) && node.ToWorld().Determinant() != 0;
}

bool IsBelowMask(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Get<Mask>())
            return true;
    return false;
}

} // namespace

PointerTargets::PointerTargets() : _targets(NodesInDrawOrder()) {
    std::erase_if(_targets, [](const Node* node) { return !IsTarget(*node); });
    for (Node* node : _targets)
        _areas.push_back({node, node->ToWorld().Inverse(), node->LocalRect(), IsBelowMask(*node)});
}

Node* PointerTargets::TopmostAt(Vec2 pixel) const {
    if (!Rect{{}, Screen::Size()}.Contains(pixel))
        return nullptr;
    const Vec2 point = Camera::ScreenToWorld(pixel);
    const auto found = std::find_if(_areas.rbegin(), _areas.rend(), [&](const Area& area) {
        return area.rect.Contains(area.toLocal.Point(point)) &&
               (!area.isBelowMask || IsUnmasked(*area.node, point));
    });
    return found == _areas.rend() ? nullptr : found->node;
}

bool PointerTargets::IsUnmasked(const Node& node, Vec2 point) {
    const Graphic* graphic = node.Get<Graphic>();
    bool cutout = graphic && graphic->cutout;
    // A cutout shows where its nearest enabled mask does not contain the point. The exchange
    // spends the flag on that mask, so the masks further up hide what lies outside them, as usual.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (const Mask* mask = above->Get<Mask>();
            mask && mask->IsEnabled() && mask->Contains(point) == std::exchange(cutout, false))
            return false;
    return true;
}

bool PointerTargets::IsInteractable(const Node& node) {
    return GroupsAllow(node, &Group::interactable);
}

} // namespace vex
