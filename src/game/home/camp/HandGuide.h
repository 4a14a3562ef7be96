#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vex {

class Rig;

/// The merge hint: a hand that slides from one slot to another, again and again.
class HandGuide : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both slots share the hand's parent. It rests for `pause` seconds between rounds.
    void Move(const Node& from, const Node& to, float pause);
    void Stop();

private:
    Handle<Rig> _hand;
    Tween _moveHandSequence;
};

} // namespace vex
