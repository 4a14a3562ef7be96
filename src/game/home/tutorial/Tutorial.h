#pragma once

#include "engine/core/RunValue.h"
#include "game/home/tutorial/ForcedPurchase.h"
#include "game/state/Shared.h"

namespace vex {

class MainUI;
class TutorialPointer;

/// The home screen's guided steps, one at a time: the first merge, a feature's button, a forced
/// purchase and the first visit to the mine. Screens start and end them through `MainController`.
class Tutorial : public Component, public TutorialShared {
public:
    /// The type of the pack that the recruit result shows, such as "COMMON".
    static inline std::string& resultPackType = RunValue();

    void Describe(Fields& fields) override;

    void PlayMerge();
    void StopMerge();

private:
    void OnCreated() override;
    void OnDestroyed() override { isOn = false; }

    void OnPlayPointButtonFeature(FeatureType feature);
    Routine PlayPointButtonFeatureRoutine(FeatureType feature);
    void OnForceBuyUnitPack(bool active);
    void OnPlayTutorialIdleReward(bool active);
    /// Ends the step when there is no target.
    void PointAt(Node* target);
    void EndStep();
    void EndForcedPurchase();

    Handle<MainUI> _mainUI;
    Handle<TutorialPointer> _pointer;
    ForcedPurchase _purchase;
    bool _isForcingPurchase = false;
};

} // namespace vex
