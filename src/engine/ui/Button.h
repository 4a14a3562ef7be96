#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/Widget.h"

namespace vex {

/// Calls its handler when it is tapped.
class Button : public Widget {
public:
    Action onClick;
    /// Raised after `onClick` was called.
    Event<> clicked;

    void Describe(Fields& fields) override;
    std::string HandlerName() const override { return onClick.Name(); }

    /// Does what a tap does, usable or not: for a stand-in that passes its own press on.
    void Click();

private:
    void OnTapped() override { Click(); }
};

} // namespace vex
