/*
 * Edits single keys of the stored save from typed text. The dropdown picks how the value is
 * written, and both the write and the wipe go through CheckCode first, then flush the store and
 * reload game and scene. Reading a key skips the code and only fills the value field.
 */
#include "game/popups/settings/PopupCheat.h"

#include "engine/core/Text.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/state/MainModel.h"

namespace vex {
namespace {

void RestartFromStore() {
    // The edit is flushed before the model loads again, and the scene comes last so that its
    // components start from the reloaded model.
    Store::Flush();
    MainModel::LoadGame();
    World::LoadScene(World::SceneName());
}

} // namespace

VEX_COMPONENT(PopupCheat);

void PopupCheat::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("fieldType", _fieldType);
    fields("fieldKey", _fieldKey);
    fields("fieldValue", _fieldValue);
    fields("fieldPass", _fieldPass);
    fields("msg", _msg);
    fields.Handler("OkOnClick", this, &PopupCheat::OkOnClick);
    fields.Handler("GetKeyOnClick", this, &PopupCheat::GetKeyOnClick);
    fields.Handler("ClearDataOnClick", this, &PopupCheat::ClearDataOnClick);
}

void PopupCheat::OnCreated() {
    std::vector<std::string> names;
    // Options follow the order of the enum, because OkOnClick casts the chosen index straight back
    // to a FieldType.
    for (const FieldType type : EnumValues<FieldType>())
        names.push_back(ToString(type));
    _fieldType->SetOptions(std::move(names));
}

bool PopupCheat::CheckCode() {
    const std::string& code = Settings::Current().cheatCode;
    // With no code configured every entry is refused, an empty one included.
    if (!code.empty() && _fieldPass->Text() == code)
        return true;
    _msg->text = "Password is not correct";
    for (InputField* input : {_fieldKey.Get(), _fieldValue.Get(), _fieldPass.Get()})
        input->SetText("");
    return false;
}

void PopupCheat::OkOnClick() {
    if (!CheckCode())
        return;
    const auto type = static_cast<FieldType>(_fieldType->Value());
    const std::optional<int> number = ParseInt(_fieldValue->Text());
    if (type == FieldType::String) {
        Store::SetString(_fieldKey->Text(), _fieldValue->Text());
    } else if (type == FieldType::Integer && number) {
        // "12" is written as a number, while "abc" under Integer, or any value under Float, ends
        // in the message below with the store untouched.
        Store::SetInt(_fieldKey->Text(), *number);
    } else {
        _msg->text = "Only texts and whole numbers can be written";
        return;
    }
    _msg->text.clear();
    RestartFromStore();
}

void PopupCheat::GetKeyOnClick() {
    _fieldValue->SetText(std::to_string(Store::GetInt(_fieldKey->Text())));
}

void PopupCheat::ClearDataOnClick() {
    if (!CheckCode())
        return;
    Store::DeleteAll();
    RestartFromStore();
}

} // namespace vex
