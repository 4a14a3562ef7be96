/*
 * Shows one shop page at a time and keeps the tabs, the dots for free things and the VIP parts up
 * to date. Opening it picks a tab and runs OnDisplay; later events from MainController touch only
 * the parts they concern. The three dots on the tabs also decide whether the shop's dot in the
 * home menu goes out. Closing it may lead on to the flash troop popup.
 */
#include "game/popups/shop/PopupShop.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/home/menu/MainUI.h"
#include "game/hubs/MainController.h"
#include "game/popups/offers/PopupFlashTroop.h"
#include "game/popups/shop/ShopRules.h"
#include "game/state/MainModel.h"
#include "services/PurchaseService.h"

namespace vex {

using namespace ShopTab;

namespace {

// About 0.43, the alpha of the tabs that are not chosen.
constexpr float kDimmedTab = 110 / 255.0f;

} // namespace

VEX_COMPONENT(PopupShop);

void PopupShop::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("pages", _pages);
    fields("tabs", _tabs);
    fields("textVip", _textVip);
    fields("btnVip", _btnVip);
    fields("iconSpecialOffer", _iconSpecialOffer);
    fields("notiTroops", _notiTroops);
    fields("notiCoin", _notiCoin);
    fields("notiGem", _notiGem);
    fields.Handler("TabOnClick", this, &PopupShop::TabOnClick);
    fields.Handler("VipOnClick", this, &PopupShop::VipOnClick);
}

void PopupShop::Validate() {
    // Tab ids index both lists directly, up to kVip, so a missing entry must be caught before
    // ShowTab runs.
    if (Count(_pages) != kVip + 1 || _tabs.size() != _pages.size())
        throw DataError("the shop needs a page and a tab for each ShopTab");
}

void PopupShop::OnCreated() {
    Listen(MainController::onRefreshShopOffer, &PopupShop::OnRefreshShopOffer);
    Listen(MainController::onBuyNewbieGift, &PopupShop::OnDisableOffer);
    Listen(MainController::onGetFreeMoneyInShop, &PopupShop::OnGetFreeMoneyInShop);
    Listen(MainController::onGetFreeTroopInShop, &PopupShop::OnGetFreeTropInShop);
}

void PopupShop::OnEnabled() {
    // A tab passed by the opener replaces _initialTab and stays there for later openings that pass
    // none.
    if (const int* tab = std::get_if<int>(&PopupManager::popupData))
        _initialTab = *tab;
    OnDisplay(_initialTab);
}

void PopupShop::OnDisabled() {
    // No popup is opened while the scene is being torn down. The counter is cleared only
    // afterwards, because OnShowFlashTroop reads it.
    if (!World::IsUnloading())
        OnShowFlashTroop();
    _nTimeRefreshOffer = 0;
}

void PopupShop::OnDisplay(int tab) {
    // Set before OnGetFreeMoneyInShop, which ends by reading all three dots; a stale troop dot
    // would give the wrong answer there.
    _notiTroops->SetActive(MainModel::freeShopTroop == 1);
    OnGetFreeMoneyInShop();
    ShowTab(tab);
    _textVip->SetActive(MainModel::isVIP);
    _btnVip->SetActive(!MainModel::isVIP);
    // Comes after ShowTab, since OnDisableOffer looks at _currentId to move the player from the
    // offers to the troops.
    if (MainModel::isRemoveAds)
        OnDisableOffer();
}

void PopupShop::ShowTab(int id) {
    _currentId = id;
    _iconSpecialOffer->SetActive(id == kOffers || id == kGold || id == kDiamonds);
    for (int tab = 0; tab < Count(_pages); ++tab) {
        _pages[tab]->SetActive(tab == id);
        _tabs[tab]->SetAlpha(tab == id ? 1 : kDimmedTab);
    }
}

void PopupShop::TabOnClick(int id) {
    AudioManager::Click();
    ShowTab(id);
}

void PopupShop::VipOnClick() {
    AudioManager::Click();
    const auto grant = [this] {
        MainController::UnlockVip();
        MainModel::SaveGame();
        AudioManager::Instance().Play("unlock");
        // Redraws everything, so the VIP text takes the place of the button, and moves to the
        // diamond page.
        OnDisplay(kDiamonds);
    };
    PurchaseService::Get().Request({"vip", "VIP", "popups/shop/vip-crest"}, WhileAlive(grant));
}

void PopupShop::OnDisableOffer() {
    _tabs[kOffers]->SetActive(false);
    // Hiding the tab leaves its page showing, so a player who is on it is moved.
    if (_currentId == kOffers)
        ShowTab(kTroops);
}

void PopupShop::OnGetFreeMoneyInShop() {
    _notiCoin->SetActive(MainModel::freeCountShopGold < ShopRules::kFreeTakes);
    _notiGem->SetActive(MainModel::freeCountShopDiamond < ShopRules::kFreeTakes);
    ClearHomeDotIfNothingIsFree();
}

void PopupShop::OnGetFreeTropInShop() {
    _notiTroops->SetActive(false);
    ClearHomeDotIfNothingIsFree();
}

void PopupShop::ClearHomeDotIfNothingIsFree() const {
    // One dot still lit is enough to keep the home dot. This method only puts it out and does not
    // light it.
    if (_notiTroops->ActiveSelf() || _notiCoin->ActiveSelf() || _notiGem->ActiveSelf())
        return;
    // The menu may not be in the scene, in which case there is no dot to clear.
    if (MainUI* menu = World::Find<MainUI>())
        menu->NotiShop(false);
}

void PopupShop::OnShowFlashTroop() const {
    // Reset even when no popup follows.
    PopupFlashTroop::isMergeFlashTroop = false;
    // Follows only if the offers were refreshed during this visit and PopupFlashTroop agrees.
    if (_nTimeRefreshOffer > 0 && PopupFlashTroop::CanFollowShop())
        MainController::OpenPopup(PopupType::FlashTroop);
}

} // namespace vex
