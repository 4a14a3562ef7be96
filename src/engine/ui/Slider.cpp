/*
 * Turns the pointer's place along a track into a value in a range, and that value into a fill
 * amount and knob anchors. Pointer and range changes all go through SetValue, which clamps,
 * redraws and then reports.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace vex {

VEX_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("value", _value);
    fields("min", _min);
    fields("max", _max);
    fields("wholeNumbers", _wholeNumbers);
    fields("readOnly", _readOnly);
    fields("fill", _fill);
    fields("knob", _knob);
    fields("onChange", onChange);
}

void Slider::Validate() {
    isPointerTarget = !_readOnly;
    _value = Allowed(_value);
    Show();
}

void Slider::SetValue(float value) {
    // The comparison below uses the clamped value, so dragging on past an end reports nothing.
    const float old = std::exchange(_value, Allowed(value));
    Show();
    if (_value == old)
        return;
    onChange(double{_value});
    changed.Raise(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

float Slider::Fraction() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::Follow(const PointerEvent& event) {
    if (!IsUsable())
        return;
    const Node& track = _knob ? *_knob->Parent() : Self();
    const Rect rect = track.LocalRect();
    // On a track from x -50 to 50, a pointer at 20 gives 0.7 of the range; past the ends lerp
    // extrapolates and Allowed clamps.
    SetValue(std::lerp(_min, _max, (event.PositionIn(track).x - rect.min.x) / rect.Size().x));
}

float Slider::Allowed(float value) const {
    // A NaN would pass through clamp unchanged.
    if (std::isnan(value))
        return _min;
    // clamp needs its upper bound at or above the lower.
    return std::clamp(_wholeNumbers ? std::round(value) : value, _min, std::max(_min, _max));
}

void Slider::Show() {
    if (_fill)
        _fill->fill = Fraction();
    if (_knob)
        _knob->SetAnchors({Fraction(), _knob->AnchorMin().y}, {Fraction(), _knob->AnchorMax().y});
}

} // namespace vex
