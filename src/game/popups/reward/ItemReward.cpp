/*
 * Shows a gold, diamond or troop reward and steps it through its shares: one that is paid, two
 * more on offer, three in all. Show must come first, as it stores the reward and switches on the
 * matching node. The other methods tell the kind of reward from which money node is active. Money
 * shows its shares as an amount, a troop as a multiplier beside its card.
 */
#include "game/popups/reward/ItemReward.h"

#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "game/common/CountUp.h"
#include "game/common/ItemUnitInfo.h"
#include "game/common/MoneyManager.h"

namespace vex {

VEX_COMPONENT(ItemReward);

void ItemReward::Describe(Fields& fields) {
    fields("rewardTroop", _rewardTroop);
    fields("rewardGold", _rewardGold);
    fields("rewardDiamond", _rewardDiamond);
    fields("bonusIcon", _bonusIcon);
    fields("multiText", _multiText);
}

void ItemReward::Show(const Reward& reward) {
    // A count-up left from an earlier reward would go on writing its old amount over the new one.
    StopAllRoutines();
    _rewardConfig = reward;
    const RewardType type = reward->Type();
    const UnitGroupInfo* troop = reward->UnitInfo();
    _rewardGold->SetActive(type == RewardType::Gold);
    _rewardDiamond->SetActive(type == RewardType::Diamond);
    // AmountLabel reads the active state of the two money nodes, so both must be set before this
    // line.
    _rewardTroop->SetActive(troop && !AmountLabel());
    _bonusIcon->SetActive(false);
    _multiText->SetActive(false);
    if (Label* label = AmountLabel())
        label->text = "x" + std::to_string(Amount(1));
    else if (troop)
        _rewardTroop->Init(troop);
}

void ItemReward::Init(const Reward& reward) {
    Show(reward);
    // Replaces the full amount that Show has just written with a count from 0; a troop has nothing
    // to count.
    if (AmountLabel())
        CountShares(0, 1);
}

void ItemReward::SetUpBonusReward(const Reward& reward) {
    Show(reward);
    _bonusIcon->SetActive(true);
    // For 50 gold the offer reads x100, for a troop x2.
    if (Label* label = AmountLabel())
        label->text = "x" + std::to_string(Amount(2));
    else
        ShowMultiplier(2);
}

void ItemReward::SetUpBonusRewardAfterWatchAds() {
    _bonusIcon->SetActive(false);
    Tween::PunchScale(Self(), Vec2(0.2f), 0.4f, 5);
    if (AmountLabel())
        CountShares(2, 3);
    else
        ShowMultiplier(3);
}

Label* ItemReward::AmountLabel() const {
    // Show activates at most one of the two, since a reward has a single type, so the order
    // doesn't matter.
    for (const Node* money : {_rewardGold.Get(), _rewardDiamond.Get()})
        if (money->ActiveSelf())
            return money->GetInChildren<Label>();
    return nullptr;
}

int ItemReward::Amount(int shares) const {
    // Takes diamonds whenever gold isn't shown, so the result means nothing for a troop; callers
    // check AmountLabel first. For 50 gold, three shares are 150, and an excessive product stops
    // at the int limit.
    return SaturatingMultiply(
        _rewardGold->ActiveSelf() ? _rewardConfig->gold : _rewardConfig->diamond, shares);
}

void ItemReward::CountShares(int from, int to) {
    StartRoutine(CountUpAmount(AmountLabel(), Amount(from), Amount(to), 0.5f));
    MoneyManager::Instance().ShowMoneyBoxAnim();
}

void ItemReward::ShowMultiplier(int shares) {
    _multiText->SetActive(true);
    _multiText->text = "x" + std::to_string(shares);
}

} // namespace vex
