/*
 * Offers one troop for a watched ad, with a struck-out price beside it. Enabling the popup picks
 * the troop and then draws it; the button starts the ad, whose callback hands the troop over,
 * closes the popup and reports to tracking. Whether `_itemOfferId` is set tells a market offer
 * from a troop passed in by the opener, and it decides both the price and the tracking event.
 */
#include "game/popups/offers/PopupFlashTroop.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/common/UnitGroup.h"
#include "game/config/UnitClasses.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/MainController.h"
#include "game/popups/offers/OfferRules.h"
#include "game/state/MainModel.h"
#include "game/state/rewards/FlashTroopOffers.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

/// What the black market asks for its first two offers.
constexpr int kMarketPrices[] = {2000, 4000};

} // namespace

VEX_COMPONENT(PopupFlashTroop);

// An offer that has not been shown yet in this run counts as rested. The pause must be exceeded,
// not just reached: with a pause of 60 and a last showing at 100, 160 is too early and 161 will
// do. The subtraction is done in 64 bits so that it cannot overflow.
bool PopupFlashTroop::CanFollowShop() {
    const std::int64_t pause = MainModel::remoteConfigValue.timeLimitShowFlashTroop;
    const bool isRested =
        !_lastTimeShow || std::int64_t{TimeManager::TimeElapsed()} - *_lastTimeShow > pause;
    return isRested && !FlashTroopOffers().empty();
}

void PopupFlashTroop::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("unitKeeper", _unitKeeper);
    fields("textUnitName", _textUnitName);
    fields("starIconLevelContainer", _starIconLevelContainer);
    fields("iconLevel", _iconLevel);
    fields("textDummyPrice", _textDummyPrice);
    fields.Handler("GetOnClick", this, &PopupFlashTroop::GetOnClick);
    fields.Handler("NoOnClick", this, &PopupFlashTroop::CloseOnClick);
}

// `LoadTroop` has to come first, since `ShowUI` reads the troop and the offer's place that it
// sets.
void PopupFlashTroop::OnEnabled() {
    if (isMergeFlashTroop)
        TrackingManager::ImpressionMergeFlashTroop();
    _lastTimeShow = TimeManager::TimeElapsed();
    LoadTroop();
    ShowUI();
}

// Starts from the troop that the opener passed and replaces it with a random market offer, unless
// this is a merge or the market has none. The old place is cleared first, or a merge would show
// and report the previous market offer.
void PopupFlashTroop::LoadTroop() {
    _unitInfo = Data<const UnitGroupInfo*>();
    _itemOfferId.reset();
    if (const std::vector<int> offers = FlashTroopOffers(); !isMergeFlashTroop && !offers.empty()) {
        _itemOfferId = Random::Pick(offers);
        _unitInfo = MainModel::listItemOffer->at(*_itemOfferId).unitInfo;
    }
    if (!_unitInfo)
        throw DataError("the flash troop was opened without a troop to offer");
    _unitKeeper->DestroyChildren();
    UnitGroup::CreateView(_unitInfo, *_unitKeeper).AutoAnimate();
}

void PopupFlashTroop::ShowUI() {
    _textUnitName->text = UnitClassExtensions::GetName(_unitInfo->unitClass);

    // A row of three stars lights two for level 2; level 4 does not fit, so the row gives way to
    // the badge.
    Node& stars = *_starIconLevelContainer;
    const bool showsStars = _unitInfo->level <= stars.ChildCount();
    stars.SetActive(showsStars);
    for (int i = 0; i < stars.ChildCount(); ++i)
        stars.Child(i).SetActive(i < _unitInfo->level);
    _iconLevel->SetActive(!showsStars);
    _iconLevel->sprite = UnitImageData::Get().LevelIcon(_unitInfo->level);

    // The place is also the index into the two market prices, so place 1 shows 4000. It has to
    // stay below the length of that table.
    const int price =
        _itemOfferId ? kMarketPrices[*_itemOfferId] : OfferRules::MergedTroopPrice(*_unitInfo);
    _textDummyPrice->text = "<s>" + std::to_string(price) + "</s>";
}

void PopupFlashTroop::GetOnClick() {
    AudioManager::Click();
    AdsManager::Instance().ShowVideoReward("ads-get-flash-troop", WhileAlive([this] { Grant(); }));
}

// The troop is handed over before the popup closes, and `onDoneDeployUnit` is raised last, when
// both are done.
void PopupFlashTroop::Grant() {
    MainController::HitReward(RewardConfig::OfTroop(_unitInfo), "flash_troop",
                              CostCenterSourceType::rewarded_ad);
    Close();
    if (_itemOfferId)
        TrackingManager::WatchAdsGetFlashTroop(*_itemOfferId);
    else
        TrackingManager::WatchAdsGetMergeFlashTroop();
    MainController::onDoneDeployUnit.Raise();
}

} // namespace vex
