#pragma once

#include "game/common/Popup.h"
#include "game/popups/idle/IdleSeam.h"

namespace vex {

class Image;
class Label;
class Rig;

/// What the mine has earned, growing while the player looks on. It pays once, or three times for
/// an ad. The first opening points at the collect button.
class PopupIdleReward : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void LoadData();
    Routine ITimer();
    /// Also sets the buttons to whether there is anything to collect.
    void UpdateText();
    bool HasYield() const { return _goldSeam.Amount() > 0 || _gemSeam.Amount() > 0; }
    void GetOnClick();
    void GetX3OnClick();
    void GetReward(int ratio, const std::string& item, CostCenterSourceType type);

    Handle<Label> _goldText;
    Handle<Label> _goldHintText;
    Handle<Label> _gemText;
    Handle<Label> _gemHintText;
    Handle<Node> _gem;
    Handle<Image> _collectButton;
    Handle<Node> _x3Button;
    Handle<Rig> _mine;

    IdleSeam _goldSeam;
    IdleSeam _gemSeam;
    bool _firstTimeOpenIdleReward = false;
};

} // namespace vex
