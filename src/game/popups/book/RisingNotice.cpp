/*
 * Plays the refusal sound and one grow-and-rise tween, and hides its node when the rise ends.
 */
#include "game/popups/book/RisingNotice.h"

#include "engine/animation/Tween.h"
#include "game/common/AudioManager.h"

namespace vex {

VEX_COMPONENT(RisingNotice);

void RisingNotice::Describe(Fields& fields) {
    fields("height", _height);
}

void RisingNotice::Show() {
    AudioManager::Instance().Play("error");
    SetActive(true);
    // An earlier rise left running would hide the notice midway through the new one.
    Tween::KillAll(Self());
    Self().SetScale(0);
    Self().SetLocalPosition({0, 0});
    Tween::Scale(Self(), 1, 0.5f);
    Tween::MoveLocalY(Self(), _height, 0.75f).OnComplete([this] { SetActive(false); });
}

} // namespace vex
