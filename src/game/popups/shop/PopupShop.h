#pragma once

#include "game/common/Popup.h"
#include "game/hubs/ShopTab.h"

namespace vex {

class Image;

/// The shop's window and tabs, opened with a `ShopTab`. A dot marks each tab that still has
/// something free today. Closing it after a refresh of the black market may offer a flash troop.
class PopupShop : public Popup {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnDisplay(int tab);
    void ShowTab(int id);
    void TabOnClick(int id);
    void VipOnClick();
    void OnRefreshShopOffer() { ++_nTimeRefreshOffer; }
    void OnDisableOffer();
    void OnGetFreeMoneyInShop();
    void OnGetFreeTropInShop();
    void ClearHomeDotIfNothingIsFree() const;
    void OnShowFlashTroop() const;

    /// Both by `ShopTab`.
    std::vector<Handle<Node>> _pages;
    std::vector<Handle<Image>> _tabs;
    Handle<Node> _textVip;
    Handle<Node> _btnVip;
    Handle<Node> _iconSpecialOffer;
    Handle<Node> _notiTroops;
    Handle<Node> _notiCoin;
    Handle<Node> _notiGem;

    /// Serves again when the shop is opened without a tab.
    int _initialTab = ShopTab::kOffers;
    int _currentId = ShopTab::kOffers;
    int _nTimeRefreshOffer = 0;
};

} // namespace vex
