#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/Widget.h"

namespace vex {

class Label;

/// One line of text, typed at its end while the field is selected.
class InputField : public Widget, public SelectionHandler {
public:
    /// Both get the text.
    Action onChange;
    Action onSubmit;
    Event<std::string> changed;

    InputField() { pressedScale = 1; }
    void Describe(Fields& fields) override;
    void Validate() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

private:
    void OnKey(std::string_view name) override;
    void OnText(std::string_view text) override;
    void OnLateUpdate() override;
    void Show();

    std::string _text;
    /// How many characters can be typed.
    int _maxLength = 200;
    /// Shows a star for each character.
    bool _masked = false;
    Handle<Label> _label;
    /// Shown while there is no text.
    Handle<Node> _placeholder;
    /// A child of the label, anchored to its left.
    Handle<Node> _caret;
};

} // namespace vex
