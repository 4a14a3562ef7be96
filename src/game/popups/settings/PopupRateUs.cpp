/*
 * Turns one tap on a star into a rating. The tap lights the row up to that star, reports the
 * rating as good or bad, and closes the popup; only a full row also opens the store page and tells
 * the model.
 */
#include "game/popups/settings/PopupRateUs.h"

#include "engine/render/Image.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"
#include "services/StorePageService.h"

namespace vex {

VEX_COMPONENT(PopupRateUs);

void PopupRateUs::Describe(Fields& fields) {
    fields("arrStar", _arrStar);
    fields("starOn", _starOn);
    fields("starOff", _starOff);
    fields.Handler("OnStarBtn", this, &PopupRateUs::OnStarBtn);
    fields.Handler("OnOpenBtn", this, &PopupRateUs::OnOpenBtn);
    fields.Handler("OnCloseBtn", this, &Popup::CloseOnClick);
}

void PopupRateUs::OnOpenBtn() {
    MainController::OpenPopup(PopupType::RateUsVexmarch);
}

void PopupRateUs::LightStars(int count) {
    for (int i = 0; i < kStars; ++i)
        _arrStar[i]->sprite = i < count ? _starOn : _starOff;
}

void PopupRateUs::OnStarBtn(int index) {
    AudioManager::Click();
    // The index counts from 0, so index 3 means four stars, which is reported as good but does not
    // open the store page.
    const int stars = index + 1;
    LightStars(stars);
    if (stars >= kStars - 1)
        TrackingManager::RateUsGood();
    else
        TrackingManager::RateUsBad();
    if (stars == kStars) {
        StorePageService::Get().Open();
        MainModel::IsRated5Star();
    }
    Close();
}

} // namespace vex
