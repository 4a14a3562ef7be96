#pragma once

#include "engine/scene/Component.h"
#include "game/config/RemoteRecords.h"
#include "game/state/rewards/RewardConfig.h"

namespace vex {

class Label;

/// Sells one random troop or ten for diamonds, at the remote odds and prices of its grade. Where it
/// has a free button, that stands in for the x10 until the day's free open is used.
class SpecialChest : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void OnCreated() override;
    void OnEnabled() override;

    bool IsAdept() const { return _type == 1; }
    void InitReward();
    void DisplayPrice();
    void DisplayButtonState();
    void CheckFreeRemain();
    void FreeOnClick();
    void PurchaseX1OnClick();
    void PurchaseX10OnClick();

    /// 0 for novice, 1 for adept.
    int _type = 0;
    int _maxFreeInDay = 1;
    /// May be unset.
    Handle<Node> _btnFree;
    Handle<Node> _btnPurchaseX1;
    Handle<Node> _btnPurchaseX10;
    Handle<Label> _textPriceX1;
    Handle<Label> _textPriceX10;
    /// Its children hold the labels of the rare, epic and legendary odds.
    Handle<Node> _rateFrame;

    ChestGemData _prices;
    Reward _rewardConfig;
};

} // namespace vex
