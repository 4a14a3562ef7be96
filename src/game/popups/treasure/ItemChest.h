#pragma once

#include "engine/scene/Component.h"
#include "game/state/rewards/RewardConfig.h"

namespace vex {

class ItemUnitInfo;
class Rig;

/// One of the treasure's nine chests. Its prize is owed from the tap on, and is paid once: when
/// the lid has opened, or earlier if the player leaves.
class ItemChest : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Reward prize) { _data = std::move(prize); }
    /// A key is on its way: the chest takes no more taps.
    void Choose();
    void Open();
    /// Grants the prize if it is owed.
    void Pay();

private:
    void ShowReward();

    Handle<Rig> _skeleton;
    /// Each has a "label".
    Handle<Node> _rewardGold;
    Handle<Node> _rewardDiamond;
    Handle<ItemUnitInfo> _rewardTroop;
    Reward _data;
    bool _isOwed = false;
};

} // namespace vex
