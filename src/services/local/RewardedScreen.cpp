#include "services/local/RewardedScreen.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"

#include <fmt/core.h>

namespace vex {

VEX_COMPONENT(RewardedScreen);

void RewardedScreen::Describe(Fields& fields) {
    fields("seconds", _seconds);
    fields("bar", _bar);
    fields("countdown", _countdown);
    fields("waiting", _waiting);
    fields("earned", _earned);
    fields.Handler("CloseOnClick", this, &RewardedScreen::CloseOnClick);
}

void RewardedScreen::OnUpdate() {
    // Half a frame of grace, so that rounding never costs a player who waited the full time.
    const float step = Time::RealDelta();
    _watched = _watched + step * 1.5f >= _seconds ? _seconds : _watched + step;

    _bar->fill = _watched / _seconds;
    _countdown->text = fmt::format("Reward in {}", std::ceil(_seconds - _watched));
    _waiting->SetActive(!IsEarned());
    _earned->SetActive(IsEarned());
}

} // namespace vex
