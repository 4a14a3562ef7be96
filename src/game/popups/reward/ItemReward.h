#pragma once

#include "engine/scene/Component.h"
#include "game/state/rewards/RewardConfig.h"

namespace vex {

class ItemUnitInfo;
class Label;

/// One reward as a card, 160 x 190: the template `popups/reward/cell`. It starts blank, and may be
/// given another reward at any time.
class ItemReward : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows a reward as it stands, for one that is only on offer. A random troop must be drawn.
    void Show(const Reward& reward);
    /// Shows a reward that was just paid: its money counts up, here and in the money box.
    void Init(const Reward& reward);
    /// Shows the two further shares that an ad would pay.
    void SetUpBonusReward(const Reward& reward);
    /// Goes on to all three shares.
    void SetUpBonusRewardAfterWatchAds();

private:
    /// The label of the reward's money; null for a troop.
    Label* AmountLabel() const;
    int Amount(int shares) const;
    void CountShares(int from, int to);
    void ShowMultiplier(int shares);

    Handle<ItemUnitInfo> _rewardTroop;
    Handle<Node> _rewardGold;
    Handle<Node> _rewardDiamond;
    Handle<Node> _bonusIcon;
    Handle<Label> _multiText;
    Reward _rewardConfig;
};

} // namespace vex
