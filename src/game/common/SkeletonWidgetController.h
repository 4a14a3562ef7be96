#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Rig;
class TrackEntry;

/// Lists the animations of a rig of the UI, and plays, pauses and resumes them.
class SkeletonWidgetController : public Component {
public:
    Handle<Rig> skeletonAnim;
    /// In the rig's order, as they were when this was created.
    std::vector<std::string> animationName;
    /// The speed that `ResumeAnimation` restores.
    float baseTimeScale = 1;

    void Describe(Fields& fields) override;

    void InitAnimation();
    void PlayAnimationWithName(std::string_view name, bool isLoop = false);
    /// Whether that is the rig's starting animation, whatever it plays now.
    bool IsAnimationPlaying(std::string_view name) const;
    bool CheckExistAniamtion(std::string_view name) const;
    void PauseAnimation();
    void ResumeAnimation();
    /// In seconds; 0 when there is no such animation.
    float DurationAnimation(std::string_view name) const;

protected:
    /// Between these two, the rig's animation events reach `HandleEvent`.
    void RegisterEvent();
    void UnRegisterEvent() { _events.Cancel(); }
    virtual void HandleEvent(const TrackEntry& /*entry*/, const std::string& /*event*/) {}
    void ChangeSkins(std::string_view skinName);

private:
    void OnCreated() override { InitAnimation(); }

    Subscription _events;
};

} // namespace vex
