/*
 * Flips a two-state control, shows the node that matches the state, and keeps a group exclusive by
 * switching the others off first.
 */
#include "engine/ui/Toggle.h"

namespace vex {

VEX_COMPONENT(ToggleGroup);
VEX_COMPONENT(Toggle);

void ToggleGroup::Describe(Fields& fields) {
    fields("allowNone", allowNone);
}

void Toggle::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("isOn", _isOn);
    fields("whenOn", _whenOn);
    fields("whenOff", _whenOff);
    fields("onChange", onChange);
    fields("onSelect", onSelect);
}

void Toggle::OnTapped() {
    // Without allowNone, a tap on the toggle that is on does nothing, so the choice stays.
    const ToggleGroup* group = Self().GetInParents<ToggleGroup>();
    if (!_isOn || !group || group->allowNone)
        SetOn(!_isOn);
}

void Toggle::Change(bool on, bool report) {
    if (on == _isOn)
        return;
    if (const ToggleGroup* group = Self().GetInParents<ToggleGroup>(); group && on)
        for (Toggle* other : group->Self().GetAllInChildren<Toggle>())
            if (other->Self().GetInParents<ToggleGroup>() == group)
                other->Change(false, report);
    // Set before the reports, so handlers already read the new state.
    _isOn = on;
    Show();
    if (!report)
        return;
    onChange(on);
    if (on)
        onSelect();
    changed.Raise(on);
}

void Toggle::Show() {
    if (_whenOn)
        _whenOn->SetActive(_isOn);
    if (_whenOff)
        _whenOff->SetActive(!_isOn);
}

} // namespace vex
