#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/Widget.h"

namespace vex {

/// Of the toggles below its node, at most one is on.
class ToggleGroup : public Component {
public:
    /// Lets a tap switch off the one that is on.
    bool allowNone = false;

    void Describe(Fields& fields) override;
};

/// A switch or a tab: a tap turns it on or off.
class Toggle : public Widget {
public:
    /// Gets the new state, unless the data gives an argument.
    Action onChange;
    /// Called when it turns on, after `onChange`.
    Action onSelect;
    Event<bool> changed;

    void Describe(Fields& fields) override;
    void Validate() override { Show(); }
    std::string HandlerName() const override { return (onSelect ? onSelect : onChange).Name(); }

    bool IsOn() const { return _isOn; }
    /// In a group, the old toggle reports off before this one reports on.
    void SetOn(bool on) { Change(on, true); }
    /// The same, but nothing is reported.
    void SetOnSilently(bool on) { Change(on, false); }

private:
    void OnTapped() override;
    void Change(bool on, bool report);
    void Show();

    bool _isOn = false;
    Handle<Node> _whenOn;
    Handle<Node> _whenOff;
};

} // namespace vex
