#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widget.h"

namespace vex {

class Label;

/// Shows one of its options; a tap opens the list of them all.
class Dropdown : public Widget {
public:
    /// Gets the index of the new option.
    Action onChange;
    Event<int> changed;

    Dropdown() { pressedScale = 1; }
    void Describe(Fields& fields) override;
    void Validate() override;

    const std::vector<std::string>& Options() const { return _options; }
    /// Goes back to the first option, without reporting it.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// An index outside the options is ignored.
    void SetValue(int index);

private:
    void OnTapped() override;
    void OnDisabled() override;
    void Close();
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _caption;
    /// Shown while it is open.
    Handle<Node> _list;
    /// Gets a copy of `_item`, a button that holds a label, for each option.
    Handle<Node> _items;
    Template _item;
    std::vector<Subscription> _choices;
};

} // namespace vex
