/*
 * On late update, this tests the sensor's rectangle against those of the active children of
 * `targets`, from both sides since either rectangle may be turned, and raises events for the
 * differences from the previous result. `_touching` carries that result from one update to the
 * next.
 */
#include "engine/ui/OverlapSensor.h"

#include <algorithm>

namespace vex {
namespace {

/// Whether no side of `frame` separates the two. It must hold both ways for an overlap.
bool MeetsAlongSides(const Node& frame, const Node& other) {
    const Affine intoFrame = frame.ToWorld().Inverse() * other.ToWorld();
    return frame.ToWorld().Determinant() != 0 &&
           frame.LocalRect().Overlaps(intoFrame.Bounds(other.LocalRect()));
}

bool Holds(const std::vector<Handle<Node>>& nodes, const Node* wanted) {
    return std::ranges::count(nodes, wanted, &Handle<Node>::Get) > 0;
}

} // namespace

VEX_COMPONENT(OverlapSensor);

void OverlapSensor::Describe(Fields& fields) {
    fields("targets", targets);
}

void OverlapSensor::OnLateUpdate() {
    std::vector<Handle<Node>> now;
    if (targets)
        for (Node* target : targets->Children())
            if (target->IsActive() && target != &Self() && MeetsAlongSides(*target, Self()) &&
                MeetsAlongSides(Self(), *target))
                now.emplace_back(target);
    // `_touching` is replaced before any event goes out, and the loops run over local copies, so a
    // listener may disable the sensor, which clears `_touching`, without disturbing them.
    const std::vector<Handle<Node>> before = std::exchange(_touching, now);
    for (const Handle<Node>& target : before)
        if (target && !Holds(now, target))
            left.Raise(*target);
    for (const Handle<Node>& target : now)
        if (target && !Holds(before, target))
            entered.Raise(*target);
}

} // namespace vex
