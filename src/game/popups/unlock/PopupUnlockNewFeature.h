#pragma once

#include "game/common/Popup.h"

namespace vex {

class Image;
class Label;

/// Unlocks the home screen's next feature and announces it. For most, closing sends the tutorial's
/// hand to the new button.
class PopupUnlockNewFeature : public Popup {
public:
    void Describe(Fields& fields) override;
    void CloseOnClick() override;

private:
    void OnEnabled() override;

    Handle<Image> _iconFeature;
    Handle<Label> _featureName;
    FeatureType _feature = FeatureType::Camp;
};

} // namespace vex
