/*
 * Wraps a `Rig` so that UI code can control its animations by name. `InitAnimation` copies the
 * names at creation and `CheckExistAniamtion` searches that copy, while durations are read from
 * the rig's data at each call. Pausing and resuming only change the rig's time scale.
 */
#include "game/common/SkeletonWidgetController.h"

#include "engine/animation/Rig.h"

#include <algorithm>

namespace vex {

VEX_COMPONENT(SkeletonWidgetController);

void SkeletonWidgetController::Describe(Fields& fields) {
    fields("skeletonAnim", skeletonAnim);
    fields("baseTimeScale", baseTimeScale);
}

// A rig found standing at speed 0 counts as speed 1, since `ResumeAnimation` would otherwise
// restore 0 and leave it still.
void SkeletonWidgetController::InitAnimation() {
    if (skeletonAnim->Data())
        animationName = skeletonAnim->Data().AnimationNames();
    else
        baseTimeScale = skeletonAnim->timeScale == 0 ? 1 : skeletonAnim->timeScale;
}

void SkeletonWidgetController::PlayAnimationWithName(std::string_view name, bool isLoop) {
    skeletonAnim->Play(name, isLoop);
}

bool SkeletonWidgetController::IsAnimationPlaying(std::string_view name) const {
    return skeletonAnim->StartingAnimation() == name;
}

bool SkeletonWidgetController::CheckExistAniamtion(std::string_view name) const {
    return std::ranges::find(animationName, name) != animationName.end();
}

void SkeletonWidgetController::PauseAnimation() {
    skeletonAnim->timeScale = 0;
}

void SkeletonWidgetController::ResumeAnimation() {
    skeletonAnim->timeScale = baseTimeScale;
}

float SkeletonWidgetController::DurationAnimation(std::string_view name) const {
    return skeletonAnim->Data().Duration(name);
}

void SkeletonWidgetController::RegisterEvent() {
    // `_events` holds the subscription so that `UnRegisterEvent` can cancel it. The call to
    // `HandleEvent` is virtual, so a subclass receives the events by overriding it.
    _events = skeletonAnim->onEvent.Subscribe(
        [this](const TrackEntry& entry, const std::string& event) { HandleEvent(entry, event); });
}

void SkeletonWidgetController::ChangeSkins(std::string_view skinName) {
    skeletonAnim->SetSkin(skinName);
}

} // namespace vex
