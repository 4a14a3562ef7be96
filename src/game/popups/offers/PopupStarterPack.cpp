/*
 * Sells a timed pack and walks the player through its contents. `ActiveStarterPack` stores the end
 * time, and enabling the popup counts down to it. A purchase recruits the troops at once, queues
 * them as pages and pays the money; from then on, each closing of the Congratulation popup brings
 * up the next page, until none is left and this popup closes too. `_isBuy` marks that phase and
 * keeps the countdown from closing the popup in the middle of it.
 */
#include "game/popups/offers/PopupStarterPack.h"

#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "engine/storage/Store.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/offers/OfferRules.h"
#include "game/state/UnitRarityData.h"
#include "game/state/model/ConfigModel.h"
#include "game/state/save/StoredTime.h"
#include "services/PurchaseService.h"

namespace vex {

namespace {

using enum Rarity;

constexpr char kActiveKey[] = "starter_pack_active";
constexpr char kEndTimeKey[] = "starter_pack_end_time";
constexpr char kPack[] = "starter-pack";
constexpr int kGold = 40000;
constexpr int kDiamonds = 500;
constexpr int kTroopsOnPage = 10;
// One entry makes one page of ten troops: 40 common, 20 rare and 10 epic.
constexpr Rarity kTroopPages[] = {Common, Common, Common, Common, Rare, Rare, Epic};

// The class is drawn once and used for both the army and the page, so the page shows exactly what
// was recruited.
RewardList RecruitPage(Rarity rarity) {
    RewardList page;
    for (int i = 0; i < kTroopsOnPage; ++i) {
        const UnitClass unitClass = UnitRarityData::GetRandomUnitClassByRarity(rarity, false);
        const UnitGroupInfo* troop = ConfigModel::GetUnitGroupInfoFromSystem(unitClass, 1);
        MainController::RecruitNewUnit(unitClass, 1);
        MainController::AnnounceIfNew(troop, false);
        page.push_back(RewardConfig::OfTroop(troop));
    }
    return page;
}

} // namespace

VEX_COMPONENT(PopupStarterPack);

void PopupStarterPack::ActiveStarterPack() {
    // Calls during a running offer change nothing, so they cannot push its end back.
    if (Store::GetInt(kActiveKey) == 1)
        return;
    Store::SetInt(kActiveKey, 1);
    StoredTime::Save(kEndTimeKey, DateTime::Now().AddDays(1));
}

void PopupStarterPack::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("textTime", _textTime);
    fields.Handler("BuyOnClick", this, &PopupStarterPack::BuyOnClick);
}

void PopupStarterPack::OnCreated() {
    Listen(MainController::closePopupEvent, &PopupStarterPack::OnClosePopup);
}

void PopupStarterPack::OnEnabled() {
    const DateTime now = DateTime::Now();
    // Without a stored end the offer counts as ending now: the text shows "0s" for a second, and
    // then the popup closes.
    const DateTime end = StoredTime::Load(kEndTimeKey).value_or(now);
    StartRoutine(ICountdown(Truncate(end.SecondsSince(now))));
}

// Without this reset, the next showing would take any Congratulation popup that closes for one of
// its own pages.
void PopupStarterPack::OnDisabled() {
    _isBuy = false;
    _rewards.clear();
}

Routine PopupStarterPack::ICountdown(int seconds) {
    // Zero is shown as well, so a count from 2 takes three seconds. An end in the past skips the
    // loop and ends the offer at once.
    for (; seconds >= 0; --seconds) {
        _textTime->text = OfferRules::TimeLeftText(seconds);
        co_await Seconds(1);
    }
    Store::SetInt(kActiveKey, 0);
    // The last page closes a pack that is being shown.
    if (!_isBuy)
        Close();
}

void PopupStarterPack::BuyOnClick() {
    AudioManager::Click();
    PurchaseService::Get().Request({kPack, "Starter Pack", "popups/shop/war-chest"},
                                   WhileAlive([this] { CreateRewards(); }));
}

void PopupStarterPack::CreateRewards() {
    for (const Rarity rarity : kTroopPages)
        _rewards.push_back(RecruitPage(rarity));
    // Set before the money is handed out, so that a Congratulation popup closing from here on
    // leads to the pages.
    _isBuy = true;
    MainController::HitRewardSeries(
        {RewardConfig::OfGold(kGold), RewardConfig::OfDiamond(kDiamonds)}, kPack,
        CostCenterSourceType::iap);
}

void PopupStarterPack::OnClosePopup(PopupType type) {
    if (type != PopupType::Congratulation || !_isBuy)
        return;
    if (!MainController::OpenNextPopup(PopupType::Congratulation, _rewards))
        Close();
}

} // namespace vex
