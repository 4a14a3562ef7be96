/*
 * Passes taps on a money page to its items and shows how many free takes are left. The text is
 * refreshed on enabling and whenever free money has been taken.
 */
#include "game/popups/shop/PageShop.h"

#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/hubs/HomeEvents.h"
#include "game/popups/shop/ItemShopMoney.h"
#include "game/popups/shop/ShopRules.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

VEX_COMPONENT(PageShop);

void PageShop::Describe(Fields& fields) {
    fields("isGold", _isGold);
    fields("items", _items);
    fields("textFreeQuantity", _textFreeQuantity);
    fields.Handler("ItemOnClick", this, &PageShop::ItemOnClick);
}

void PageShop::OnCreated() {
    Listen(HomeEvents::onGetFreeMoneyInShop, &PageShop::OnDisplayButtonFree);
}

void PageShop::OnDisplayButtonFree() {
    _textFreeQuantity->text = ShopRules::FreeTakesText(_isGold ? PlayerModel::freeCountShopGold
                                                               : PlayerModel::freeCountShopDiamond);
}

void PageShop::ItemOnClick(int id) {
    AudioManager::Click();
    // The id is a position in _items, not the item's own _id: 0 is the free item, 1 the first one
    // for sale. One past the end makes at() throw.
    if (id == 0)
        _items.at(id)->GetFree();
    else
        _items.at(id)->Buy();
}

} // namespace vex
