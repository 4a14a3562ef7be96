#pragma once

#include "game/common/Popup.h"

namespace vex {

class Dropdown;
class InputField;
class Label;

VEX_ENUM(FieldType, String, Integer, Float);

/// The developers' editor of the save. Reading is free; writing a key or wiping them all takes the
/// `cheatCode` of the profile's settings, and restarts the scene from the edited save.
class PopupCheat : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OkOnClick();
    void GetKeyOnClick();
    void ClearDataOnClick();
    /// Refuses a wrong code, emptying the inputs.
    bool CheckCode();

    Handle<Dropdown> _fieldType;
    Handle<InputField> _fieldKey;
    Handle<InputField> _fieldValue;
    Handle<InputField> _fieldPass;
    Handle<Label> _msg;
};

} // namespace vex
