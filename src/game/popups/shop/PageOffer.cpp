/*
 * Shows its content only while ads are not removed, checking on enabling and again when the newbie
 * gift is bought.
 */
#include "game/popups/shop/PageOffer.h"

#include "game/hubs/HomeEvents.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

VEX_COMPONENT(PageOffer);

void PageOffer::Describe(Fields& fields) {
    fields("content", _content);
}

void PageOffer::OnCreated() {
    Listen(HomeEvents::onBuyNewbieGift, &PageOffer::SwapContent);
}

void PageOffer::SwapContent() {
    _content->SetActive(!PlayerModel::isRemoveAds);
}

} // namespace vex
