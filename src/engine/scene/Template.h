#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// A tree of nodes as data, from which any number of copies are made. See docs/content.md.
/// As a field it is a template's name, or a node written out in place.
class Template {
public:
    Template() = default;

    /// `templates/<name>.json`, or else `<name>.json`. Throws `DataError` when missing or wrong.
    static Template Load(std::string_view name);
    static Template LoadScene(std::string_view name);
    static bool Exists(std::string_view name);
    /// `origin` names the data in error messages.
    static Template FromJson(const Json& node, std::string origin);

    explicit operator bool() const { return _data != nullptr; }
    /// The tree with every include, style and argument resolved.
    const Json& Data() const;
    /// Where it was read from, for error messages.
    const std::string& Origin() const;

    /// A copy as the last child of `parent`, placed as the template says. Its first hooks run
    /// before this returns. A wrong field is logged and keeps its default.
    Node& Instantiate(Node& parent) const;
    /// The same at the top of the scene.
    Node& Instantiate() const;
    /// A copy at a world position, under `parent` or at the top of the scene.
    Node& InstantiateAt(Vec2 position, Node* parent = nullptr) const;
    /// A hidden copy that has run no hook yet.
    Node& Build(Node& parent) const;

    /// A copy, given as the `T` of its top node.
    template <class T>
    T& Instantiate(Node& parent) const {
        return Instantiate(parent).Require<T>();
    }
    template <class T>
    T& InstantiateAt(Vec2 position, Node* parent = nullptr) const {
        return InstantiateAt(position, parent).Require<T>();
    }

private:
    struct Loaded {
        Json tree;
        std::string origin;
    };

    static Template LoadFile(const std::string& path);
    Node& Activate(Node& copy) const;

    std::shared_ptr<const Loaded> _data;
};

void Read(const Source& source, Template& value);

} // namespace vex
