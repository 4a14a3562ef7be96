#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// A field that names a handler: "PopupShop.BuyOnClick", or "PopupShop.ShowTab(2)" with a JSON
/// argument. The component is the nearest of that class up the tree, else the nearest around.
class Action {
public:
    /// Binds to the handler as seen from `node`. Throws `DataError` when there is none.
    static Action Resolve(const std::string& text, Node& node);

    /// Calls the handler with the data's argument, or else with `value`. Does nothing when unset
    /// or when the component is gone.
    void operator()(const Json& value = {}) const;
    explicit operator bool() const { return _target != nullptr; }
    /// As the data spells it.
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    Handle<Component> _target;
    Fields::Call _call;
    Json _argument;
};

void Read(const Source& source, Action& action);

} // namespace vex
