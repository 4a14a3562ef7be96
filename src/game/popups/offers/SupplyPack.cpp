/*
 * Sells one pack of money whose contents come from the `_reward` string, which is parsed for the
 * label and again for the purchase.
 */
#include "game/popups/offers/SupplyPack.h"

#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/config/StringExtensions.h"
#include "game/hubs/MainController.h"
#include "services/PurchaseService.h"

namespace vex {

VEX_COMPONENT(SupplyPack);

void SupplyPack::Describe(Fields& fields) {
    fields("reward", _reward);
    fields("item", _item);
    fields("picture", _picture);
    fields("textAmount", _textAmount);
    fields.Handler("BuyOnClick", this, &SupplyPack::BuyOnClick);
}

void SupplyPack::OnCreated() {
    const Reward money = RewardConfig::ParseString(_reward);
    // A pack counts as gold if it holds any; otherwise its diamonds are shown.
    _textAmount->text = money->gold > 0
                            ? StringExtensions::FormatBigNumber(money->gold) + " Gold"
                            : StringExtensions::FormatBigNumber(money->diamond) + " Diamonds";
}

void SupplyPack::BuyOnClick() {
    AudioManager::Click();
    // The callback holds its own reward and item instead of `this`, so a purchase that completes
    // after the popup has gone can still be granted.
    const auto grant = [reward = RewardConfig::ParseString(_reward), item = _item] {
        MainController::HitReward(reward, item, CostCenterSourceType::iap);
    };
    PurchaseService::Get().Request({_reward, _textAmount->text, _picture}, grant);
}

} // namespace vex
