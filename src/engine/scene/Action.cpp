/*
 * Turns the text of a handler field into a bound call. `Resolve` splits the text into component,
 * handler and argument, searches the tree for the component and asks it for the handler; the call
 * operator later runs the result while the component still exists.
 */
#include "engine/scene/Action.h"

#include <fmt/core.h>

namespace vex {
namespace {

Component* FindOn(const Node& node, std::string_view type) {
    for (const auto& component : node.Components())
        if (component->ClassName() == type)
            return component.get();
    return nullptr;
}

// Ancestors win over everything else. Only then are whole subtrees searched, widening by one
// parent at a time.
Component* FindNearest(const Node& start, std::string_view type) {
    for (const Node* node = &start; node; node = node->Parent())
        if (Component* found = FindOn(*node, type))
            return found;
    for (const Node* scope = &start; scope; scope = scope->Parent())
        for (const Node* node : scope->Subtree())
            if (Component* found = FindOn(*node, type))
                return found;
    return nullptr;
}

} // namespace

Action Action::Resolve(const std::string& text, Node& node) {
    Action action;
    action._name = text;
    std::string_view name = text;
    if (const std::size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
        // In "PopupShop.ShowTab(2)" the bracket is at index 17 of 20 characters, so 20 - 17 - 2 =
        // 1 character, the 2, is parsed.
        action._argument = Json::Parse(name.substr(open + 1, name.size() - open - 2));
        name = name.substr(0, open);
    }
    const std::size_t dot = name.find('.');
    action._target = FindNearest(node, name.substr(0, dot));
    if (action._target && dot != name.npos)
        action._call = action._target->FindHandler(name.substr(dot + 1));
    if (!action._call)
        throw DataError(fmt::format("no handler \"{}\"", name));
    return action;
}

void Action::operator()(const Json& value) const {
    if (_target)
        _call(_argument.IsNull() ? value : _argument);
}

void Read(const Source& source, Action& action) {
    if (!source.node)
        throw DataError("a handler can only be named in a template");
    action = Action::Resolve(source.json.AsText(), *source.node);
}

} // namespace vex
