/*
 * Keeps the scene tree: who holds whom, which nodes are active, and how they are destroyed. A
 * parent owns its children through plain pointers. A change of parent, of the active flag or of
 * life ends in `RefreshActive`, which first marks the whole affected subtree and then runs the
 * component hooks. Destruction is either queued with the world or done at once, but the memory is
 * handed to the world instead of being freed on the spot.
 */
#include "engine/scene/Node.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>

namespace vex {

// The parent's list takes ownership, so a child must be created with `new`. No hooks run here,
// since the node has no components yet.
Node::Node(std::string nodeName, Node* parent, bool active)
    : name(std::move(nodeName)), _parent(parent), _activeSelf(active),
      _active(active && (!parent || parent->_active)) {
    if (parent)
        parent->_children.push_back(this);
}

Node::~Node() {
    for (const Node* child : _children)
        delete child;
}

Node& Node::AddChild(std::string childName) {
    return *new Node(std::move(childName), this, true);
}

// Searches level by level, with the queue growing as it is read. For "a/b", an "a" without a "b"
// below it does not end the search; the next "a" is tried.
Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<Node*> queue = _children;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* candidate = queue[next];
        if (candidate->name == path.substr(0, slash)) {
            Node* found = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1));
            if (found)
                return found;
        }
        queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    if (Node* found = Find(path))
        return *found;
    throw DataError(fmt::format("{} holds no node \"{}\"", Path(), path));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    return _parent && _parent->_parent ? _parent->Path() + "/" + name : name;
}

std::vector<Node*> Node::Subtree() const {
    std::vector<Node*> nodes;
    for (std::vector<Node*> stack{const_cast<Node*>(this)}; !stack.empty();) {
        Node* node = nodes.emplace_back(stack.back());
        stack.pop_back();
        // Children are pushed in reverse, so the first child is popped next and the list comes out
        // in tree order, parents before children.
        stack.insert(stack.end(), node->_children.rbegin(), node->_children.rend());
    }
    return nodes;
}

void Node::SetParent(Node& parent, Keep keep) {
    // Moving a node below itself would cut the loop off from the tree and make walks up the
    // parents endless.
    if (parent.IsWithin(*this))
        throw std::logic_error(Path() + " cannot be moved into itself");
    if (_dying)
        return;
    // Taken before the node is detached, while the old parent still determines both.
    const Affine world = ToWorld();
    const Vec2 size = Size();
    Detach();
    _parent = &parent;
    parent._children.push_back(this);
    Invalidate();
    // A parent squashed to zero scale has no inverse, so the node then keeps its local values, as
    // with `Keep::Local`.
    if (keep == Keep::World && parent.ToWorld().Determinant() != 0) {
        const Affine local = parent.ToWorld().Inverse() * world;
        // A mirror always goes into the x scale, which is how figures face left.
        _scale = {std::copysign(glm::length(local.x), local.Determinant()), glm::length(local.y)};
        // The angle comes from the y axis, which the mirror in x leaves alone. Turned back by a
        // quarter, it gives the direction of an unmirrored x axis: (-1, 0) becomes (0, 1). An axis
        // of no length has no direction, so the old rotation stays.
        if (_scale.y != 0)
            _rotation = AngleOf({local.y.y, -local.y.x});
        SetSize(size);
        SetLocalPosition(local.origin);
        Invalidate();
    }
    RefreshActive();
}

void Node::Detach() {
    if (_parent)
        std::erase(std::exchange(_parent, nullptr)->_children, this);
}

int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) -
                            _parent->_children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    std::vector<Node*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The count is read after the node has left the list. With four siblings it is 3, so any
    // larger index puts the node last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
}

void Node::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_active);
    if (active == _active)
        return;
    // Handles, because a hook may destroy components that are still waiting for their turn.
    std::vector<Handle<Component>> changed;
    MarkActive(active, changed);
    // Every creation hook comes first, so that an enable hook can rely on its neighbours.
    for (Component* component : changed)
        if (component && component->Self()._active)
            component->Create();
    for (Component* component : changed)
        if (component)
            component->RefreshRunning();
}

// Only sets flags, stops routines and collects components; hooks wait until the whole subtree is
// marked. A child that is itself switched off is skipped with all below it, since its state does
// not depend on this change.
void Node::MarkActive(bool active, std::vector<Handle<Component>>& changed) {
    _active = active;
    for (const auto& component : _components) {
        changed.emplace_back(component.get());
        if (!active)
            component->StopAllRoutines();
    }
    for (Node* child : _children)
        if (child->_activeSelf && !child->_dying)
            child->MarkActive(active, changed);
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true))
        World::Doom(*this);
}

void Node::DestroyChildren() {
    for (Node* child : _children)
        child->Destroy();
}

void Node::DestroyNow() {
    if (_dying)
        return;
    // Set first, so that `RefreshActive` sees the node as inactive and the disable hooks run while
    // the tree is still whole.
    _doomed = _dying = true;
    RefreshActive();
    const std::vector<Node*> nodes = Subtree();
    // Marks the descendants too, so that no hook from here on can activate them or move them
    // elsewhere.
    for (Node* node : nodes)
        node->_dying = true;
    // Counted by index, because a destroy hook may add a component and so move the vector's
    // storage.
    for (Node* node : nodes)
        for (std::size_t i = 0; i < node->_components.size(); ++i)
            node->_components[i]->Finish();
    // The subtree is listed again to include nodes that the hooks added. Retiring waits until all
    // the hooks above have run, so they can still use each other's handles.
    for (Node* node : Subtree()) {
        for (const auto& component : node->_components)
            component->Retire();
        node->Retire();
    }
    // The parent must let go before the world takes ownership, or the node would be deleted twice.
    Detach();
    World::Bury(std::unique_ptr<Node>(this));
}

bool Node::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void Node::KeepAcrossScenes() {
    SetParent(World::Root());
}

// Runs no hooks, unlike `Add`, even when the node is active.
Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    if (_active) {
        added.Create();
        added.RefreshRunning();
    }
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw DataError(fmt::format("{} has no {}", Path(), TypeName(type)));
}

Node& ResolveNode(const Source& source) {
    const std::string& path = source.json.AsText();
    if (source.node && path == ".")
        return *source.node;
    // At each step up, what lies below the scope is tried before the scope's own name, so a
    // descendant wins over an ancestor of the same name.
    for (Node* scope = source.node; scope; scope = scope->Parent()) {
        if (Node* found = scope->Find(path))
            return *found;
        if (scope->name == path)
            return *scope;
    }
    throw DataError(fmt::format("no node \"{}\"", path));
}

void Read(const Source& source, Handle<Node>& node) {
    node = &ResolveNode(source);
}

} // namespace vex
