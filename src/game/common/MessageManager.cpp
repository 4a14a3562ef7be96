/*
 * Shows a short message in a box and hides it after _animDuration. The box's active state is the
 * only record that a message is showing.
 */
#include "game/common/MessageManager.h"

#include "engine/render/Label.h"
#include "game/hubs/HomeEvents.h"

namespace vex {

VEX_COMPONENT(MessageManager);

void MessageManager::Describe(Fields& fields) {
    fields("boxMessage", _boxMessage);
    fields("message", _message);
    fields("animDuration", _animDuration);
}

void MessageManager::OnCreated() {
    Singleton::OnCreated();
    Listen(HomeEvents::onShowMessage, &MessageManager::Show);
}

void MessageManager::Show(const std::string& message) {
    // Refusing a message while the box is up also means that only one hide timer is pending, so
    // none can cut a later message short.
    if (_boxMessage->ActiveSelf())
        return;
    _message->text = message;
    _boxMessage->SetActive(true);
    After(_animDuration, [this] { _boxMessage->SetActive(false); });
}

} // namespace vex
