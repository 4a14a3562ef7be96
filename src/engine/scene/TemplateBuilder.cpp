/*
 * Makes a node tree from expanded JSON in three stages: nodes with their bare components, then the
 * components' fields, then their checks. Continue takes one piece at a time from `_making`, a
 * stack of nodes with children left to make, and then moves two cursors along `_components`. Wrong
 * data is reported for its member or component, and the build goes on with the next.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/TemplateExpander.h"

#include <limits>

namespace vex {
namespace {

using Anchors = std::array<float, 4>;

// Spans are left, bottom, right, top as fractions of the parent, with y upwards. Where both ends
// agree on an axis the node keeps its own size there, and otherwise it stretches.
constexpr std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"fill-x", {0, 0.5f, 1, 0.5f}},       {"fill-y", {0.5f, 0, 0.5f, 1}},
    {"fill-top", {0, 1, 1, 1}},           {"fill-bottom", {0, 0, 1, 0}},
    {"fill-left", {0, 0, 0, 1}},          {"fill-right", {1, 0, 1, 1}},
};

template <class T>
T ReadAs(const Json& json) {
    T value{};
    Read(Source{json}, value);
    return value;
}

/// A name, a point `[x, y]`, or a span `[left, bottom, right, top]`.
Rect ReadAnchors(const Json& json) {
    if (json.IsText()) {
        for (const auto& [name, span] : kNamedAnchors)
            if (name == json.AsText())
                return {{span[0], span[1]}, {span[2], span[3]}};
        throw DataError(fmt::format("unknown place \"{}\"", json.AsText()));
    }
    // A point serves as both corners, so `[0.5, 1]` is the same as "top".
    if (json.Items().size() == 2)
        return {ReadAs<Vec2>(json), ReadAs<Vec2>(json)};
    const auto span = ReadAs<Anchors>(json);
    return {{span[0], span[1]}, {span[2], span[3]}};
}

void SetProperty(Node& node, std::string_view key, const Json& value) {
    if (key == "name") {
        node.name = value.AsText();
    } else if (key == "at") {
        node.SetAnchoredPosition(ReadAs<Vec2>(value));
    } else if (key == "size") {
        node.SetSizeDelta(ReadAs<Vec2>(value));
    } else if (key == "anchor") {
        const Rect anchors = ReadAnchors(value);
        node.SetAnchors(anchors.min, anchors.max);
    } else if (key == "pivot") {
        // A pivot takes the same forms as an anchor, and a span counts as its centre: "fill-top"
        // gives (0.5, 1).
        node.SetPivot(ReadAnchors(value).Center());
    } else if (key == "scale") {
        node.SetScale(ReadAs<Vec2>(value));
    } else if (key == "rotation") {
        node.SetRotation(value.AsFloat());
    } else if (key == "order") {
        node.order = value.AsInt();
    } else if (key == "tag") {
        node.tag = value.AsText();
    } else {
        throw DataError("not a property of a node");
    }
}

} // namespace

Node& TemplateBuilder::Build(const Json& tree, Node& parent) {
    Node& top = Start(tree, parent);
    Continue(std::numeric_limits<std::size_t>::max());
    return top;
}

Node& TemplateBuilder::Start(const Json& tree, Node& parent) {
    Node& top = *new Node("", &parent, false);
    ShapeOne(top, tree, true);
    return top;
}

bool TemplateBuilder::Continue(std::size_t pieces) {
    // Popping a finished node costs a piece too, so a tree takes more pieces than it has nodes and
    // component steps.
    for (; pieces > 0; --pieces) {
        if (!_making.empty()) {
            Making& making = _making.back();
            const std::vector<Json>& children = making.children->Items();
            if (making.next == children.size()) {
                _making.pop_back();
            } else {
                // `next` moves on before ShapeOne, which may push onto `_making` and leave
                // `making` dangling. The child lands on top of the stack, so its own children are
                // made before its siblings.
                const Json& child = children[making.next++];
                ShapeOne(making.node->AddChild(""), child, false);
            }
        } else if (_configured < _components.size()) {
            const auto& [component, data] = _components[_configured++];
            Configure(*component, *data);
        } else if (_validated < _components.size()) {
            // Reached once every component is configured, so a check can rely on the fields of the
            // others.
            Validate(*_components[_validated++].first);
        } else {
            return true;
        }
    }
    // When the budget runs out on the very last piece, this reports the copy whole without another
    // call.
    return _making.empty() && _validated == _components.size();
}

void TemplateBuilder::ShapeOne(Node& node, const Json& data, bool isTop) {
    for (const auto& [key, value] : data.Members()) {
        if (value.IsNull() || key == "children")
            continue;
        try {
            if (IsComponentKey(key)) {
                // The part from '#' on merely keeps keys apart, so that a node can hold several
                // components of a type: "Label#2" makes a "Label".
                const std::string_view type = std::string_view(key).substr(0, key.find('#'));
                // The component is attached now but its data is kept by address and read later,
                // when all nodes exist.
                _components.emplace_back(&node.Attach(Component::Make(type)), &value);
            } else if (key == "active") {
                // The top stays inactive until Template::Activate. The value is still read first,
                // so a wrong one is reported there as well.
                node._activeSelf = value.AsBool() && !isTop;
            } else {
                SetProperty(node, key, value);
            }
        } catch (const DataError& fault) {
            Report(node, key, fault);
        }
    }
    if (const Json* children = data.Find("children"))
        _making.push_back({&node, children});
}

void TemplateBuilder::Configure(Component& component, const Json& data) {
    try {
        const Source source{data, &component.Self()};
        Fields fields(source);
        fields.Fill([&] {
            fields("enabled", component._enabled);
            component.Describe(fields);
        });
    } catch (const DataError& fault) {
        Report(component.Self(), component.ClassName(), fault);
    }
}

void TemplateBuilder::Validate(Component& component) {
    try {
        component.Validate();
    } catch (const DataError& fault) {
        Report(component.Self(), component.ClassName(), fault);
    }
}

void TemplateBuilder::Report(const Node& node, std::string_view member, const DataError& fault) {
    // Set for a quiet builder too, as Faulted is then the sole trace of the error.
    _faulted = true;
    if (!_quiet)
        Log::Error("{}: {}: {}: {}", _origin, node.Path(), member, fault.what());
}

} // namespace vex
