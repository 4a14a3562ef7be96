/*
 * Turns a script's word for something on the screen into a pixel. Find tries a pair of numbers
 * first, then the handlers of controls, then node names and paths, then visible texts. Require
 * adds the reason when that gives nothing, and Destination accepts a node that no finger can
 * press. Each call searches the scene as it is now.
 */
#include "drive/Target.h"

#include "drive/Failure.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Reach.h"

namespace vex::Target {
namespace {

// Both parts must be numbers, so a name with a comma in it falls through to the other kinds of
// target. The pixel is not compared with the screen's size.
std::optional<Vec2> ParsePixel(const std::string& target) {
    const std::vector<std::string> parts = Split(target, ',');
    if (parts.size() != 2 || !ParseDouble(parts[0]) || !ParseDouble(parts[1]))
        return std::nullopt;
    return Vec2(*ParseDouble(parts[0]), *ParseDouble(parts[1]));
}

/// A path ends with the node's name, and may skip any of its ancestors.
bool IsAt(const Node& node, std::vector<std::string> path) {
    if (node.name != path.back())
        return false;
    // Climbs from the node towards the root and strikes off the last part left at each match.
    // "Shop/Buy" so finds Shop/Panel/Buy: Buy is struck off, Panel matches nothing and is passed
    // over, and Shop empties the path.
    for (const Node* step = &node; step && !path.empty(); step = step->Parent())
        if (step->name == path.back())
            path.pop_back();
    return path.empty();
}

/// The active nodes of that name or path; when there are none, those that show that text.
std::vector<Node*> NodesCalled(const std::string& name) {
    const std::vector<std::string> path = Split(name, '/');
    std::vector<Node*> named;
    std::vector<Node*> showing;
    for (Node* node : World::Root().Subtree()) {
        if (!node->IsActive())
            continue;
        if (IsAt(*node, path))
            named.push_back(node);
        else if (const Label* label = node->Get<Label>(); label && label->PlainText() == name)
            showing.push_back(node);
    }
    // A single node of that name hides the labels that show it as text, even if a finger cannot
    // reach the node.
    return named.empty() ? showing : named;
}

std::vector<Vec2> PixelsOf(const std::string& name) {
    std::vector<Vec2> pixels;
    // A handler may be given with or without its arguments: "Open" finds "Open(3)" but not
    // "OpenAll".
    for (const Reach::Control& control : Reach::Controls())
        if (control.handler == name || control.handler.starts_with(name + "("))
            pixels.push_back(control.pixel);
    // Nodes are tried only when no handler matches. Those out of reach are left out, so "name#2"
    // counts just the reachable ones.
    if (pixels.empty())
        for (const Node* node : NodesCalled(name))
            if (const std::optional<Vec2> pixel = Reach::PixelOf(*node))
                pixels.push_back(*pixel);
    return pixels;
}

Vec2 CenterOf(const Node& node) {
    return Camera::WorldToScreen(node.WorldRect().Center());
}

} // namespace

std::optional<Vec2> Find(const std::string& target) {
    if (const std::optional<Vec2> pixel = ParsePixel(target))
        return pixel;
    // The last mark counts, and only with a number after it: "slot#2" is the second slot, while
    // "slot#a" is searched for as a whole.
    const std::size_t mark = target.rfind('#');
    const std::optional<int> number =
        mark == std::string::npos ? std::nullopt : ParseInt(target.substr(mark + 1));
    const std::vector<Vec2> pixels = PixelsOf(number ? target.substr(0, mark) : target);
    const int index = number.value_or(1);
    // Numbers start at 1. Zero, a negative number or one past the end finds nothing.
    return index >= 1 && index <= std::ssize(pixels) ? std::optional(pixels[index - 1])
                                                     : std::nullopt;
}

Vec2 Require(const std::string& target) {
    if (const std::optional<Vec2> pixel = Find(target))
        return *pixel;
    const std::vector<Node*> nodes = NodesCalled(target);
    if (nodes.empty())
        Fail("nothing within reach is called \"{}\"", target);
    // A node exists but takes no press, so the message names what a finger at the centre of the
    // first one would hit instead.
    const Node* cover = Input::HitTest(CenterOf(*nodes[0]));
    Fail("{} is out of reach: a finger there hits {}", nodes[0]->Path(),
         cover ? cover->Path() : "nothing");
}

Vec2 Destination(const std::string& target) {
    const std::vector<Node*> nodes = NodesCalled(target);
    // Require serves both a target that can be pressed and one that matches no node, where it
    // fails with the reason. What remains is a node out of reach, whose centre is enough to end a
    // drag.
    return Find(target) || nodes.empty() ? Require(target) : CenterOf(*nodes[0]);
}

} // namespace vex::Target
