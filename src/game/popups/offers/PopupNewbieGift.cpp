/*
 * Closes the popup when the gift is bought. The gift can also be bought in the shop, hence the
 * check that this popup is running.
 */
#include "game/popups/offers/PopupNewbieGift.h"

#include "game/hubs/HomeEvents.h"

namespace vex {

VEX_COMPONENT(PopupNewbieGift);

void PopupNewbieGift::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handler("NoOnClick", this, &PopupNewbieGift::CloseOnClick);
}

void PopupNewbieGift::OnCreated() {
    Listen(HomeEvents::onBuyNewbieGift, [this] {
        if (IsRunning())
            Close();
    });
}

} // namespace vex
