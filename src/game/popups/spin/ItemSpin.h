#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;
class Label;
struct LuckySpinRewardData;

/// One slot of a wheel: what it pays, and how much.
class ItemSpin : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const LuckySpinRewardData& data);

private:
    Handle<Image> _rewardIcon;
    Handle<Label> _rewardText;
};

} // namespace vex
