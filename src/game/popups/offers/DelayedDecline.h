#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Button;
class Label;

/// Holds back an offer's "No, thanks", and the tap on its background, for the first two seconds
/// of every opening.
class DelayedDecline : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    Routine DelayShowNoTks();

    Handle<Label> _textNo;
    Handle<Button> _buttonBg;
};

} // namespace vex
