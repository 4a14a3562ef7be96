/*
 * Plays one rise and fade on a label as the component starts, and destroys the node when both are
 * over.
 */
#include "game/common/FlyText.h"

#include "engine/animation/Tween.h"
#include "engine/render/Label.h"

namespace vex {

VEX_COMPONENT(FlyText);

void FlyText::Describe(Fields& fields) {
    fields("textFly", textFly);
    fields("textFlyPosY", _textFlyPosY);
    fields("flyDuration", _flyDuration);
    fields("fadeDuration", _fadeDuration);
}

void FlyText::OnStarted() {
    textFly->Self().SetAnchoredPosition({0, 0});
    // Insert at 0 starts the fade together with the rise. At the defaults the rise ends after 0.5
    // s and the fade, and with it the sequence, after 1 s.
    Sequence(this)
        .Append(Tween::MoveAnchoredY(textFly->Self(), _textFlyPosY, _flyDuration))
        .Insert(0, Tween::Fade(textFly, 0, _fadeDuration))
        .OnComplete([this] { Self().Destroy(); });
}

} // namespace vex
