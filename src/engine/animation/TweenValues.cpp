/*
 * Builds the tweens that take a value straight to another: position, scale, size, rotation, alpha,
 * colour, fill, or a number handed to a setter. Each one ends in Change, which wraps a getter and
 * a setter in a ValueRun and lists it through TweenRun::Start. The getter is not called when the
 * tween is made but when it begins, so a delayed tween sets out from wherever the value is by
 * then. Reverse is the exception and reads it at once.
 */
#include "engine/animation/TweenRun.h"
#include "engine/render/Graphic.h"
#include "engine/render/Group.h"
#include "engine/render/Image.h"

#include <glm/vec4.hpp>

namespace vex {
namespace {

/// Takes a number or a vector straight from one value to another.
template <class T>
struct ValueRun : TweenRun {
    // After Reverse the ends are already known. Reading again would take the value that Reverse
    // has just set for the start, and add a relative offset twice.
    void Begin() override {
        if (!reversed)
            ReadEnds();
    }

    void Reverse() override {
        // Jumps to the end value at once and then travels back. With the value at 10 and `to` at
        // 50 it is set to 50 and moves to 10; a relative 5 is set to 15 and moves to 10.
        ReadEnds();
        std::swap(from, to);
        reversed = true;
        set(from);
    }

    void Show(float t, int round) override {
        // Each incremental round adds a whole way: from 0 to 10, halfway through round 2 is 2.5
        // ways, or 25. A way of exactly 1 sets `to` itself, as the sum could miss it by rounding.
        const float way = Eased(ease, t) + static_cast<float>(round);
        set(way == 1 ? to : from + (to - from) * way);
    }

    // Until this runs a relative `to` is an offset; afterwards it is the end value itself.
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

// T is deduced from `to` alone. The type_identity_t keeps the functions out of deduction, which
// would fail on a lambda, so `to` must have exactly the type that is to be tweened.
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

// The values serve as indexes into a Vec2, so X must stay 0 and Y 1.
enum Axis { X, Y };

Tween ChangePair(Node* node, Pair pair, Vec2 to, float seconds) {
    return Change(
        node, to, seconds, [=] { return (node->*pair.get)(); },
        [=](Vec2 value) { (node->*pair.set)(value); });
}

Tween ChangeAxis(Node* node, Pair pair, Axis axis, float to, float seconds) {
    // Reads the pair afresh on each step and replaces one axis, so that a tween of x and another
    // of y can run on the same node without undoing each other.
    const auto set = [=](float value) {
        Vec2 both = (node->*pair.get)();
        both[axis] = value;
        (node->*pair.set)(both);
    };
    return Change(
        node, to, seconds, [=] { return (node->*pair.get)()[axis]; }, set);
}

// Reads and writes the member directly, for values that have no setter to go through.
template <class T>
Tween ChangeField(T* target, float T::*field, float to, float seconds) {
    return Change(
        target, to, seconds, [=] { return target->*field; },
        [=](float value) { target->*field = value; });
}

// ValueRun needs to add, subtract and scale its values, which a glm::vec4 does channel by channel.
glm::vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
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
    // The same number goes to both axes, so an uneven scale becomes even by the end.
    return Scale(node, Vec2(to), seconds);
}

// The angle is treated as a plain number and does not look for the shorter turn: from 350 to 10 it
// goes back through 180.
Tween Tween::Rotate(NodeTarget node, float degrees, float seconds) {
    Node* target = node.object;
    return Change(
        target, degrees, seconds, [=] { return target->Rotation(); },
        [=](float value) { target->SetRotation(value); });
}

// Writes the alpha alone through SetAlpha, so no colour read on an earlier step is written back.
Tween Tween::Fade(TweenTarget<Graphic> graphic, float alpha, float seconds) {
    Graphic* target = graphic.object;
    return Change(
        target, alpha, seconds, [=] { return target->GetColor().a; },
        [=](float value) { target->SetAlpha(value); });
}

Tween Tween::Fade(TweenTarget<Group> group, float alpha, float seconds) {
    return ChangeField(group.object, &Group::alpha, alpha, seconds);
}

// Moves all four channels, alpha included, so a Fade on the same graphic at the same time competes
// with it for the alpha.
Tween Tween::Tint(TweenTarget<Graphic> graphic, Color to, float seconds) {
    Graphic* target = graphic.object;
    return Change(
        target, Channels(to), seconds, [=] { return Channels(target->GetColor()); },
        [=](glm::vec4 c) {
            target->SetColor({c.r, c.g, c.b, c.a});
        });
}

Tween Tween::Fill(TweenTarget<Image> image, float amount, float seconds) {
    return ChangeField(image.object, &Image::fill, amount, seconds);
}

// The getter gives the fixed `from`, so nothing is read from the owner, which only decides how
// long the tween lives. If it is made relative, `to` counts from `from`: 2 and 3 end at 5.
Tween Tween::Value(Owner owner, float from, float to, float seconds,
                   std::function<void(float)> set) {
    return Change(
        owner.object, to, seconds, [from] { return from; }, std::move(set));
}

} // namespace vex
