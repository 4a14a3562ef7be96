#include "services/local/ServiceScreen.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace vex {

VEX_COMPONENT(ServiceScreen);

void ServiceScreen::Describe(Fields& fields) {
    fields.Handler("AcceptOnClick", this, &ServiceScreen::AcceptOnClick);
    fields.Handler("DeclineOnClick", this, &ServiceScreen::DeclineOnClick);
}

void ServiceScreen::OnEnabled() {
    Time::Suspend();
}

void ServiceScreen::OnDisabled() {
    Time::Resume();
}

void ServiceScreen::Answer(bool accepted) {
    if (Self().IsDoomed())
        return;
    Audio::PlayOneShot(Sound::Named("click"));
    SetActive(false);
    Self().Destroy();
    onAnswered.Raise(accepted);
}

} // namespace vex
