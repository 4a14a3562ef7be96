#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vex {

class Component;

/// What stays the same when a node gets a new parent.
enum class Keep { World, Local };

/// One object of the scene tree: a place, a rectangle, components and children.
///
/// Every node has a rectangle, which is empty for most things of the world. Its anchors are two
/// points of the parent's rectangle, as fractions from the lower left; when they differ, the node
/// stretches with its parent. Its pivot is the point of its own rectangle that it stands on.
class Node final : public Object {
public:
    ~Node() override;

    std::string name;
    std::string tag;
    /// Lifts the node and what it holds out of tree order: higher orders are drawn later.
    std::optional<int> order;

    // The tree

    /// A new, empty and active last child.
    Node& AddChild(std::string childName);
    Node* Parent() const { return _parent; }
    /// Copy the list before a walk that may add, move or at once destroy children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// The nearest descendant of that name, active or not; "a/b" is the nearest "b" below "a".
    Node* Find(std::string_view path) const;
    /// As `Find`, but throws when there is none.
    Node& At(std::string_view path) const;
    /// True for the node itself, too.
    bool IsWithin(const Node& ancestor) const;
    /// The names from the top of the tree down to this node, joined by "/".
    std::string Path() const;
    /// Makes the node the last child of `parent`.
    void SetParent(Node& parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();

    // Life

    /// Shows or hides the node with all below it, running their hooks at once.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    /// Whether the node and all its ancestors are active.
    bool IsActive() const { return _active; }
    /// Destroys the node when the frame ends. Asking twice is harmless.
    void Destroy();
    void DestroyChildren();
    /// Runs the last hooks and empties the handles now; the memory stays until the frame ends.
    void DestroyNow();
    /// Whether the destruction of the node or of an ancestor was asked for or is under way.
    bool IsDoomed() const;
    /// Moves the node out of the scene, so that it outlives scene loads.
    void KeepAcrossScenes();

    // Components

    /// Adds a component; on an active node its first hooks run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>())
            return *found;
        ThrowMissing(typeid(T));
    }
    /// Looks on this node, then up the tree.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// Looks on this node, then down the tree in its order, hidden nodes included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (const Node* node : Subtree())
            if (T* found = node->Get<T>())
                all.push_back(found);
        return all;
    }
    /// This node and all below it, in tree order.
    std::vector<Node*> Subtree() const;

    // Place

    /// The pivot's offset from the anchors: "at" in a template.
    Vec2 AnchoredPosition() const { return _anchored; }
    void SetAnchoredPosition(Vec2 position);
    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// In world units, for nodes of a canvas too.
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    /// Relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    /// The angle that the node's y axis has turned in the world, whatever mirrors it.
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    /// Relative to the parent; a negative x mirrors.
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// A passing factor around the rectangle's middle, on top of the scale: a press or a pulse.
    void SetSwell(float factor);
    const Affine& ToWorld() const;

    // Rectangle

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// How much larger than the span of its anchors the node is: "size" in a template.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle around the pivot, in the node's own units.
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend class World;
    friend class TemplateBuilder;

    Node(std::string nodeName, Node* parent, bool active);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    void RefreshActive();
    void MarkActive(bool active, std::vector<Handle<Component>>& changed);
    void Move(Vec2& member, Vec2 value);
    void Invalidate();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    Node* _parent;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf;
    bool _active;
    bool _doomed = false;
    bool _dying = false;

    Vec2 _anchored{};
    float _rotation = 0;
    Vec2 _scale{1, 1};
    float _swell = 1;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{};
    mutable bool _placed = false;
    mutable Affine _toWorld;
};

/// The node that a template's field names: "." for the field's own node, else the nearest of that
/// name or path below it, else the nearest around it. Throws `DataError` when there is none.
Node& ResolveNode(const Source& source);
void Read(const Source& source, Handle<Node>& node);

} // namespace vex
