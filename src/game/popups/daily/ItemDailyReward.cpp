/*
 * Fills one day's tile: ShowReward writes the caption, and Init lights at most one of the three
 * marks.
 */
#include "game/popups/daily/ItemDailyReward.h"

#include "engine/render/Label.h"
#include "game/config/StringExtensions.h"
#include "game/config/UnitClasses.h"

namespace vex {

VEX_COMPONENT(ItemDailyReward);

void ItemDailyReward::Describe(Fields& fields) {
    fields("caption", _caption);
    fields("outline", _outline);
    fields("iconNext", _iconNext);
    fields("iconPass", _iconPass);
}

void ItemDailyReward::ShowReward(const RewardConfig& reward) {
    // Gold and diamond are added up in the other branch, which reads as an amount because a gift
    // pays in one currency.
    if (reward.Type() == RewardType::Troop)
        _caption->text = UnitClassExtensions::GetName(reward.UnitInfo()->unitClass);
    else if (reward.Type() != RewardType::RandomTroop)
        _caption->text = StringExtensions::FormatBigNumber(reward.gold + reward.diamond, ",");
}

// Void lights no mark. The popup calls this again after a claim.
void ItemDailyReward::Init(DailyRewardState state) {
    _iconPass->SetActive(state == DailyRewardState::Pass);
    _outline->SetActive(state == DailyRewardState::Current);
    _iconNext->SetActive(state == DailyRewardState::Next);
}

} // namespace vex
