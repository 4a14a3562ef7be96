#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;
class Label;
struct RewardMissionConfig;

/// The free or the premium reward of one pass level. Its node is its button.
class PassRewardBox : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only money and random troops have a picture; anything else is logged.
    void ShowReward(const RewardMissionConfig& reward);
    /// It can be pressed once its level is passed, even while locked, and beckons when it would
    /// pay.
    void ShowState(bool isPass, bool isReceived, bool isLocked);

private:
    Handle<Image> _imgReward;
    Handle<Label> _textQuantity;
    Handle<Node> _iconReceived;
    Handle<Node> _iconLock;
    Handle<Node> _beckon;
};

} // namespace vex
