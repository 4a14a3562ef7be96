/*
 * Duplicates how a node tree looks without its behaviour. `CopyTree` walks down from the node,
 * copying each place and letting the enabled visuals add their own look, and passes over children
 * that are switched off.
 */
#include "engine/render/Visual.h"

namespace vex {
namespace {

void CopyPlace(const Node& node, Node& copy) {
    copy.SetAnchors(node.AnchorMin(), node.AnchorMax());
    copy.SetPivot(node.Pivot());
    copy.SetSizeDelta(node.SizeDelta());
    copy.SetAnchoredPosition(node.AnchoredPosition());
    copy.SetRotation(node.Rotation());
    copy.SetScale(node.Scale());
}

void CopyTree(const Node& node, Node& copy) {
    CopyPlace(node, copy);
    for (const auto& component : node.Components())
        if (const auto* visual = dynamic_cast<const Visual*>(component.get()))
            if (visual->IsEnabled())
                visual->CopyLook(copy);
    for (const Node* child : node.Children())
        if (child->ActiveSelf())
            CopyTree(*child, copy.AddChild(child->name));
}

} // namespace

// `node` must have a parent. The copy itself is switched on even when `node` is not.
Node& CloneLook(const Node& node, Node& parent) {
    // Built beside the original, where the same local place is the same place in the world.
    Node& copy = node.Parent()->AddChild(node.name);
    CopyTree(node, copy);
    copy.SetParent(parent, Keep::World);
    return copy;
}

} // namespace vex
