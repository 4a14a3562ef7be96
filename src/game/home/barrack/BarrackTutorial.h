#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Rig;

/// The hand that teaches the barrack. It shows while its node is active.
class BarrackTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    /// Holds the card and carries it to the slot, again and again.
    void ShowDeploy(Node& cell, Node& slot);
    /// Slides along the list.
    void ShowScroll();
    void Stop();

private:
    Routine Demonstrate(Handle<Node> cell, Handle<Node> slot);

    Handle<Rig> _hand;
    /// Words the first step, and has the button that leads to the second.
    Handle<Node> _tip;
    Handle<Node> _scrollStart;
};

} // namespace vex
