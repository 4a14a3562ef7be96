/*
 * Dresses the buttons by which a pack is opened and shows those that fit the state the pack last
 * worked out. It does not refresh that state, so a caller that needs it current runs SetState
 * first.
 */
#include "game/popups/recruit/PackButtons.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/popups/recruit/RecruitPack.h"

namespace vex {

void PackButtons::Describe(Fields& fields) {
    fields("btnBuy", _btnBuy);
    fields("btnNotEnoughBuy", _btnNotEnoughBuy);
    fields("btnWatchAds", _btnWatchAds);
}

void PackButtons::Show(const RecruitPack& pack, const std::string& price) const {
    const bool isGold = pack.Currency() == CurrencyUnit::Gold;
    for (const Node* button : {_btnBuy, _btnNotEnoughBuy}) {
        button->At("label").Require<Label>().text = price;
        button->At("icon").Require<Image>().sprite =
            Sprite::Named(isGold ? "ui/icons/coin" : "ui/icons/gem");
    }
    // At most one of these two is up: a locked pack and one in the WatchAds state hide both.
    _btnBuy->SetActive(pack.State() == UnitPackState::EnoughMoney);
    _btnNotEnoughBuy->SetActive(pack.State() == UnitPackState::LackMoney);
    _btnWatchAds->SetActive(pack.OffersAd());
}

} // namespace vex
