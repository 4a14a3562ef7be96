/*
 * Finds by trial what the pointer would hit: sample points on a node become pixels, and a fresh
 * `PointerTargets` names the topmost target at each. `Controls` and `PixelOf` differ in the hits
 * that they accept, and both find nothing while input is disabled. `Graphics` and `Texts` judge by
 * colour, group alpha, camera view and masks instead, and so ignore what covers a graphic.
 */
#include "engine/ui/Reach.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Group.h"
#include "engine/render/Label.h"
#include "engine/ui/Input.h"
#include "engine/ui/Receivers.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace vex::Reach {
namespace {

/// Points all over the node's rectangle, in the world, the middle ones first.
std::vector<Vec2> SamplePoints(const Node& node) {
    // Gives 49 points, row by row from the middle row. On a node 200 wide, x runs 100, 70, 130,
    // 40, 160, 8, 192 from its left side.
    static constexpr float kFractions[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.04f, 0.96f};
    const Rect rect = node.LocalRect();
    std::vector<Vec2> points;
    for (const float y : kFractions)
        for (const float x : kFractions)
            points.push_back(node.ToWorld().Point(rect.min + rect.Size() * Vec2(x, y)));
    return points;
}

/// A pixel over one of these nodes whose topmost target passes `accepts`.
std::optional<Vec2> FindPixel(const PointerTargets& targets, const auto& nodes,
                              const std::function<bool(Node&)>& accepts) {
    for (const Node* node : nodes) {
        if (!node->IsActive())
            continue;
        for (const Vec2& point : SamplePoints(*node)) {
            // Rounded before the test, so that the pixel returned is the very one that was tried.
            const Vec2 pixel = glm::round(Camera::WorldToScreen(point));
            if (Node* hit = targets.TopmostAt(pixel); hit && accepts(*hit))
                return pixel;
        }
    }
    return std::nullopt;
}

// Climbs as a real press does, so a hit on a child leads to the node that would take it; null if
// none does.
Node* PressTaker(Node& hit) {
    return Receivers<PressHandler>::Climbing(&hit, PointerEventType::PointerDown).Owner();
}

/// What a finger on `node` calls; a named handler is preferred to a class's name.
std::string HandlerOf(const Node& node) {
    std::string name;
    for (const auto& component : node.Components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (!handler || !component->IsEnabled() || (widget && !widget->IsUsable()))
            continue;
        // A name returned by a handler ends the search. A class name is only kept, the first one
        // found, because a later component may still supply a better one.
        if (std::string named = handler->HandlerName(); !named.empty())
            return named;
        if (name.empty() && handler->isPointerTarget)
            name = component->ClassName();
    }
    return name;
}

bool IsSeen(const Graphic& graphic) {
    const Node& node = graphic.Self();
    if (!graphic.IsEnabled() || graphic.GetColor().a <= 0 || node.ToWorld().Determinant() == 0)
        return false;
    for (const Node* above = &node; above; above = above->Parent())
        if (const Group* group = above->Get<Group>();
            group && group->IsEnabled() && group->alpha <= 0)
            return false;
    // One sample that is inside the camera's view and not masked away is enough.
    return std::ranges::any_of(SamplePoints(node), [&](Vec2 point) {
        return Camera::View().Contains(point) && PointerTargets::IsUnmasked(node, point);
    });
}

} // namespace

std::vector<Control> Controls() {
    std::vector<Control> controls;
    if (!Input::IsEnabled())
        return controls;
    const PointerTargets targets;
    for (Node* node : NodesInDrawOrder()) {
        std::string handler = HandlerOf(*node);
        if (handler.empty() || !PointerTargets::IsInteractable(*node))
            continue;
        // The second case covers a button whose picture is a child: the picture is hit, but the
        // press climbs to the button.
        const auto reaches = [&](Node& hit) { return &hit == node || PressTaker(hit) == node; };
        // Only its targets can be hit; trying all that it shows is slow when a popup covers it.
        std::vector<const Node*> parts;
        std::ranges::copy_if(targets.All(), std::back_inserter(parts),
                             [&](const Node* target) { return target->IsWithin(*node); });
        if (const std::optional<Vec2> pixel = FindPixel(targets, parts, reaches))
            controls.push_back({node, std::move(handler), *pixel});
    }
    return controls;
}

std::optional<Vec2> PixelOf(const Node& node) {
    if (!Input::IsEnabled())
        return std::nullopt;
    const PointerTargets targets;
    const auto itself = [&](Node& hit) { return &hit == &node; };
    const auto inside = [&](Node& hit) { return hit.IsWithin(node); };
    // Accepts a control that contains the node, such as the button around a plain label, provided
    // that something takes a press there.
    const auto around = [&](Node& hit) { return node.IsWithin(hit) && PressTaker(hit); };
    // The strictest match is tried over all samples first, so a hit on a child is used only when
    // the node itself is hit nowhere.
    if (const std::optional<Vec2> pixel = FindPixel(targets, node.Subtree(), itself))
        return pixel;
    if (const std::optional<Vec2> pixel = FindPixel(targets, node.Subtree(), inside))
        return pixel;
    // A node that is a target itself but was not hit gets no pixel; a hit on the control around it
    // would not reach it.
    return std::ranges::count(targets.All(), &node) ? std::nullopt
                                                    : FindPixel(targets, node.Subtree(), around);
}

std::vector<const Graphic*> Graphics() {
    std::vector<const Graphic*> graphics;
    for (const Node* node : NodesInDrawOrder())
        if (const Graphic* graphic = node->Get<Graphic>(); graphic && IsSeen(*graphic))
            graphics.push_back(graphic);
    return graphics;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Node* node : NodesInDrawOrder())
        if (const Label* label = node->Get<Label>();
            label && !label->text.empty() && IsSeen(*label))
            texts.push_back(label->PlainText());
    return texts;
}

} // namespace vex::Reach
