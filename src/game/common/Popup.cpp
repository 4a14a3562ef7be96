/*
 * Ties a popup to the manager through its node's name: `Type` parses that name into a `PopupType`,
 * and closing or giving way passes a type on to `MainController`.
 */
#include "game/common/Popup.h"

#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"

namespace vex {

void Popup::Describe(Fields& fields) {
    fields.Handler("CloseOnClick", this, &Popup::CloseOnClick);
}

PopupType Popup::Type() const {
    if (const std::optional<PopupType> type = ParseEnum<PopupType>(Self().name))
        return *type;
    throw DataError("the popup \"" + Self().name + "\" is not named after a PopupType");
}

void Popup::Close() {
    MainController::ClosePopup(Type());
}

void Popup::CloseOnClick() {
    AudioManager::Click();
    Close();
}

void Popup::Reopen(PopupData data) {
    GiveWayTo(Type(), std::move(data));
}

void Popup::GiveWayTo(PopupType next, PopupData data) {
    // Hiding comes first so that the opening is a real activation and runs the hooks, even when
    // `next` is this same popup.
    SetActive(false);
    MainController::OpenPopup(next, std::move(data));
}

} // namespace vex
