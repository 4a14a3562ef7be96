#pragma once

#include "engine/scene/Component.h"
#include "game/state/rewards/RewardConfig.h"

namespace vex {

class Label;

/// One day of the week of login gifts.
class ItemDailyReward : public Component {
public:
    void Describe(Fields& fields) override;

    /// Writes the amount, or the troop's name. A surprise keeps the template's caption.
    void ShowReward(const RewardConfig& reward);
    void Init(DailyRewardState state);

private:
    Handle<Label> _caption;
    Handle<Node> _outline;
    Handle<Node> _iconNext;
    Handle<Node> _iconPass;
};

} // namespace vex
