/*
 * Builds scale tweens for UI nodes and hands their timing to the tween engine, so the calls return
 * before the motion ends.
 */
#include "game/common/AnimationExtensions.h"

namespace vex {

Tween AnimationExtensions::AnimationScaleObject(Node& target, Vec2 endValue, bool loop,
                                                float duration) {
    // The node's present scale is read while the sequence is built, so the way back ends where it
    // started.
    return Sequence(target)
        .Append(Tween::Scale(target, endValue, duration).SetEase(Ease::Linear))
        .Append(Tween::Scale(target, target.Scale(), duration).SetEase(Ease::Linear))
        .SetLoops(loop ? kForever : 1);
}

void AnimationExtensions::AnimationOpenPopup(Node& popup, float time) {
    Node* panel = popup.Find("panel");
    if (!panel)
        return;
    popup.SetActive(true);
    panel->SetScale(0);
    Tween::Scale(panel, 1, time).SetEase(Ease::OutBack);
}

void AnimationExtensions::AnimationClosePopup(Node& popup, float time) {
    Node* panel = popup.Find("panel");
    if (!panel)
        return;
    panel->SetScale(1);
    // Hiding waits for the tween to finish, or the shrinking would not be seen.
    Tween::Scale(panel, 0, time).SetEase(Ease::InBack).OnComplete([&popup] {
        popup.SetActive(false);
    });
}

} // namespace vex
