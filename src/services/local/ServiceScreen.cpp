/*
 * Holds game time and input while a screen is enabled and gives them back when it is disabled,
 * then reports one answer.
 */
#include "services/local/ServiceScreen.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"

namespace vex {

VEX_COMPONENT(ServiceScreen);

void ServiceScreen::Describe(Fields& fields) {
    fields.Handler("AcceptOnClick", this, &ServiceScreen::AcceptOnClick);
    fields.Handler("DeclineOnClick", this, &ServiceScreen::DeclineOnClick);
}

void ServiceScreen::OnEnabled() {
    Time::Suspend();
    Input::BeginOverride();
}

void ServiceScreen::OnDisabled() {
    Input::EndOverride();
    Time::Resume();
}

void ServiceScreen::Answer(bool accepted) {
    // Destroy only dooms the node, so a second click could still arrive; it ends here.
    if (Self().IsDoomed())
        return;
    Audio::PlayOneShot(Sound::Named("click"));
    // Hiding comes before the raise, so subscribers hear the answer with the screen down.
    SetActive(false);
    Self().Destroy();
    onAnswered.Raise(accepted);
}

} // namespace vex
