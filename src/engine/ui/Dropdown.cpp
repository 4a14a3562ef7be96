/*
 * Keeps a caption in step with the chosen option and builds the list of choices anew on each tap.
 * A chosen button closes the list and passes its index to `SetValue`, which reports it through
 * `onChange` and then `changed`. `SetOptions` refreshes the caption without reporting.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"

namespace vex {

VEX_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("options", _options);
    fields("value", _value);
    fields("caption", _caption);
    fields("list", _list);
    fields("items", _items);
    fields("item", _item);
    fields("onChange", onChange);
    fields.Handler("Close", this, &Dropdown::Close);
}

void Dropdown::Validate() {
    if (!_caption || !_list || !_items || !_item)
        throw DataError("needs a caption, a list, items and an item");
    ShowCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = 0;
    Close();
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (index == _value || index < 0 || index >= Count(_options))
        return;
    // The value and caption are set first, so a handler that reads them finds the new option.
    _value = index;
    ShowCaption();
    onChange(index);
    changed.Raise(index);
}

void Dropdown::OnTapped() {
    // Subscriptions to the old buttons go before the buttons do.
    _choices.clear();
    _items->DestroyChildren();
    for (int index = 0; index < Count(_options); ++index) {
        Button& choice = _item.Instantiate<Button>(*_items);
        choice.Self().name = "option-" + std::to_string(index);
        if (Label* label = choice.Self().GetInChildren<Label>())
            label->text = _options[index];
        // Picking the option already shown only closes the list, since `SetValue` then returns
        // early.
        _choices.push_back(choice.clicked.Subscribe([this, index] {
            Close();
            SetValue(index);
        }));
    }
    _list->SetActive(true);
}

void Dropdown::OnDisabled() {
    Widget::OnDisabled();
    Close();
}

void Dropdown::Close() {
    _list->SetActive(false);
}

void Dropdown::ShowCaption() {
    _caption->text = _value >= 0 && _value < Count(_options) ? _options[_value] : "";
}

} // namespace vex
