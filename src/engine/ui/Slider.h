#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/Widget.h"

namespace vex {

class Image;

/// A value in a range, shown from left to right by a fill and a knob, either of which may be
/// missing. The knob rides across its parent.
class Slider : public Widget, public DraggingHandler {
public:
    Action onChange;
    Event<float> changed;

    Slider() { pressedScale = 1; }
    void Describe(Fields& fields) override;
    void Validate() override;
    bool Takes(PointerEventType) const override { return !_readOnly; }
    std::string HandlerName() const override { return onChange.Name(); }

    float Value() const { return _value; }
    /// Kept within the range; reported when it changes.
    void SetValue(float value);
    void SetRange(float min, float max);
    /// Where the value lies in the range, from 0 to 1.
    float Fraction() const;

private:
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void Follow(const PointerEvent& event);
    float Allowed(float value) const;
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    /// A progress bar: the pointer passes through it.
    bool _readOnly = false;
    Handle<Image> _fill;
    Handle<Node> _knob;
};

} // namespace vex
