/*
 * Fills one wheel slot from its reward record; SpinRules picks both icon and amount, testing gold,
 * diamonds and troops in the same order.
 */
#include "game/popups/spin/ItemSpin.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/popups/spin/SpinRules.h"

namespace vex {

VEX_COMPONENT(ItemSpin);

void ItemSpin::Describe(Fields& fields) {
    fields("rewardIcon", _rewardIcon);
    fields("rewardText", _rewardText);
}

void ItemSpin::Init(const LuckySpinRewardData& data) {
    _rewardIcon->sprite = SpinRules::GetItemIcon(data);
    _rewardText->text = "x" + std::to_string(SpinRules::GetItemAmount(data));
}

} // namespace vex
