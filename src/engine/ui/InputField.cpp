/*
 * Edits a line of UTF-8 text from the key and text events that reach the selected field. Changes
 * go through `SetText`, which redraws the label and reports them, while `OnLateUpdate` places the
 * blinking caret after the last letter.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/render/Label.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

/// False for the bytes that continue a UTF-8 character.
bool BeginsCharacter(char byte) {
    // "é" is the bytes C3 A9: C3 begins the character, and A9, whose top bits are 10, continues
    // it.
    return (byte & 0xc0) != 0x80;
}

} // namespace

VEX_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("text", _text);
    fields("maxLength", _maxLength);
    fields("masked", _masked);
    fields("label", _label);
    fields("placeholder", _placeholder);
    fields("caret", _caret);
    fields("onChange", onChange);
    fields("onSubmit", onSubmit);
}

void InputField::Validate() {
    if (!_label)
        throw DataError("needs a label");
    Show();
}

// The length limit is not applied here, only to typing.
void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    Show();
    onChange(_text);
    changed.Raise(_text);
}

void InputField::OnKey(std::string_view name) {
    if (!IsUsable())
        return;
    if (name == "backspace" && !_text.empty()) {
        // Steps back to the first byte of the last character, so that it goes as a whole.
        std::size_t last = _text.size() - 1;
        while (last > 0 && !BeginsCharacter(_text[last]))
            --last;
        SetText(_text.substr(0, last));
    } else if (name == "return") {
        // Deselects first, so a selection made by the submit handler stands.
        Input::Select(nullptr);
        onSubmit(_text);
    } else if (name == "escape") {
        Input::Select(nullptr);
    }
}

void InputField::OnText(std::string_view text) {
    if (!IsUsable())
        return;
    std::string longer = _text;
    // Counted in characters. With a limit of 5 and 4 present, typing "ab" adds "a" and stops at
    // "b". Continuing bytes cost nothing, so no character is cut.
    auto room = _maxLength - std::ranges::count_if(_text, BeginsCharacter);
    for (const char byte : text) {
        if (BeginsCharacter(byte) && --room < 0)
            break;
        longer += byte;
    }
    SetText(std::move(longer));
}

void InputField::OnLateUpdate() {
    if (!_caret)
        return;
    // Visible for the first 0.6 of each second.
    _caret->SetActive(IsUsable() && Input::Selected() == &Self() &&
                      std::fmod(Time::Real(), 1) < 0.6);
    const auto& letters = _label->Layout().letters;
    const float end = letters.empty() ? 0 : letters.back().pen.x + letters.back().advance;
    _caret->SetAnchoredPosition({end, _caret->AnchoredPosition().y});
}

void InputField::Show() {
    _label->text =
        _masked ? std::string(std::ranges::count_if(_text, BeginsCharacter), '*') : _text;
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
}

} // namespace vex
