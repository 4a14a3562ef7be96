/*
 * Switches the missions' button between two looks: the pass's progress bar, or a claim text with
 * an effect when a reward waits. Both public calls end in `ShowClaim`, which sets every part, so
 * the looks can follow each other in any order.
 */
#include "game/home/menu/ButtonMission.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "game/state/MissionManager.h"

namespace vex {

VEX_COMPONENT(ButtonMission);

void ButtonMission::Describe(Fields& fields) {
    fields("effect", _effect);
    fields("progressBar", _progressBar);
    fields("textExp", _textExp);
    fields("claimText", _claimText);
    fields("button", _button);
    fields("normal", _normal);
    fields("claimed", _claimed);
}

void ButtonMission::ShowClaim(bool waits) {
    _button->sprite = waits ? _claimed : _normal;
    _claimText->SetActive(waits);
    _effect->SetActive(waits);
    _progressBar->SetActive(!waits);
    const int needed = MissionManager::ExpNeeded();
    // 30 of 120 sets the bar to 0.25; the casts keep the fraction.
    _progressBar->SetValue(static_cast<float>(MissionManager::missionExp) /
                           static_cast<float>(needed));
    _textExp->text = std::to_string(MissionManager::missionExp) + "/" + std::to_string(needed);
}

} // namespace vex
