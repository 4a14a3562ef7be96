#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// A dark mask over the screen with a copy of one control on it, under a hand. The copy has only
/// the control's look and its handler, and follows it while its popup is still growing.
class TutorialPointer : public Component {
public:
    void Describe(Fields& fields) override;

    /// `target` is a button, or a part of one.
    void Show(Node& target);
    void Hide();

private:
    void OnLateUpdate() override;
    Routine CopyTarget();

    /// Where the copy goes, and what stays on its middle: the hand and the light.
    Handle<Node> _stage;
    std::vector<Handle<Node>> _followers;
    Handle<Node> _target;
    Handle<Node> _cloneObj;
};

} // namespace vex
