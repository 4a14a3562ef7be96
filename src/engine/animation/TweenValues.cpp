#include "engine/animation/TweenRun.h"

namespace vex {
namespace {

/// Takes a number or a vector straight from one value to another.
template <class T>
struct ValueRun : TweenRun {
    void Begin() override {
        if (!reversed)
            ReadEnds();
    }

    void Reverse() override {
        ReadEnds();
        std::swap(from, to);
        reversed = true;
        set(from);
    }

    void Show(float t, int round) override {
        const float way = Eased(ease, t) + static_cast<float>(round);
        set(way == 1 ? to : from + (to - from) * way);
    }

    void ReadEnds() {
        from = get();
        if (relative)
            to += from;
    }

    std::function<T()> get;
    std::function<void(T)> set;
    T from{};
    T to{};
    bool reversed = false;
};

template <class T>
Tween Change(Object* target, T to, float seconds, std::type_identity_t<std::function<T()>> get,
             std::type_identity_t<std::function<void(T)>> set) {
    auto run = std::make_shared<ValueRun<T>>();
    run->get = std::move(get);
    run->set = std::move(set);
    run->to = to;
    return TweenRun::Start(std::move(run), target, seconds);
}

/// One of a node's pairs of numbers.
struct Pair {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Pair kWorld{&Node::Position, &Node::SetPosition};
constexpr Pair kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Pair kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Pair kScale{&Node::Scale, &Node::SetScale};
constexpr Pair kSize{&Node::SizeDelta, &Node::SetSizeDelta};

enum Axis { X, Y };

Tween ChangePair(Node* node, Pair pair, Vec2 to, float seconds) {
    return Change(
        node, to, seconds, [=] { return (node->*pair.get)(); },
        [=](Vec2 value) { (node->*pair.set)(value); });
}

Tween ChangeAxis(Node* node, Pair pair, Axis axis, float to, float seconds) {
    const auto set = [=](float value) {
        Vec2 both = (node->*pair.get)();
        both[axis] = value;
        (node->*pair.set)(both);
    };
    return Change(
        node, to, seconds, [=] { return (node->*pair.get)()[axis]; }, set);
}

template <class T>
Tween ChangeNumber(T* target, float (T::*get)() const, void (T::*set)(float), float to,
                   float seconds) {
    return Change(
        target, to, seconds, [=] { return (target->*get)(); },
        [=](float value) { (target->*set)(value); });
}

} // namespace

Tween Tween::Move(NodeTarget node, Vec2 to, float seconds) {
    return ChangePair(node.object, kWorld, to, seconds);
}

Tween Tween::MoveX(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kWorld, X, to, seconds);
}

Tween Tween::MoveY(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kWorld, Y, to, seconds);
}

Tween Tween::MoveLocal(NodeTarget node, Vec2 to, float seconds) {
    return ChangePair(node.object, kLocal, to, seconds);
}

Tween Tween::MoveLocalX(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kLocal, X, to, seconds);
}

Tween Tween::MoveLocalY(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kLocal, Y, to, seconds);
}

Tween Tween::MoveAnchored(NodeTarget node, Vec2 to, float seconds) {
    return ChangePair(node.object, kAnchored, to, seconds);
}

Tween Tween::MoveAnchoredX(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kAnchored, X, to, seconds);
}

Tween Tween::MoveAnchoredY(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kAnchored, Y, to, seconds);
}

Tween Tween::Scale(NodeTarget node, Vec2 to, float seconds) {
    return ChangePair(node.object, kScale, to, seconds);
}

Tween Tween::ScaleX(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kScale, X, to, seconds);
}

Tween Tween::ScaleY(NodeTarget node, float to, float seconds) {
    return ChangeAxis(node.object, kScale, Y, to, seconds);
}

Tween Tween::Size(NodeTarget node, Vec2 to, float seconds) {
    return ChangePair(node.object, kSize, to, seconds);
}

Tween Tween::Scale(NodeTarget node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}

Tween Tween::Rotate(NodeTarget node, float degrees, float seconds) {
    return ChangeNumber(node.object, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tween::Value(Owner owner, float from, float to, float seconds,
                   std::function<void(float)> set) {
    return Change(
        owner.object, to, seconds, [from] { return from; }, std::move(set));
}

} // namespace vex
