#pragma once

#include "engine/scene/Component.h"
#include "game/popups/recruit/PackButtons.h"
#include "game/popups/recruit/PackRules.h"

namespace vex {

class Label;

/// What a pack of the recruit camp and one of the quick recruit share: a price, a state that
/// follows the player's money, and the buttons of that state.
class RecruitPack : public Component {
public:
    static constexpr int kAlwaysOpen = -1;
    /// After the draw of any pack, which moves the prices of the others too.
    static inline Event<> onOpened;

    PackType type = PackType::COMMON;
    /// Whether it was opened for an ad since `OnInit`, or never can be.
    bool isWatchAds = false;

    void Describe(Fields& fields) override;

    /// Prepares the pack for a showing. It is locked below that level of the player.
    void OnInit(int levelUnlock);
    /// Works out the state anew and shows it.
    void SetState();
    UnitPackState State() const { return _state; }
    CurrencyUnit Currency() const { return _currencyUnit; }

    /// Of the next open.
    virtual int Price() const = 0;
    virtual std::string ChestSkin() const = 0;
    /// Whether its buttons include the open for an ad.
    virtual bool OffersAd() const = 0;

    /// Pays, and has the hub announce the open. Refuses when locked or short of money.
    bool Buy();
    /// Counts an open and draws its troop.
    const UnitGroupInfo* Open();

    virtual void BuyOnClick() = 0;
    virtual void WatchAdsOnClick() = 0;
    virtual void NotEnoughCoinOnClick() = 0;

protected:
    void OnCreated() override;
    virtual void OnDisplay();
    /// The state of an unlocked pack that the player cannot afford.
    virtual UnitPackState StateWhenShort() const { return UnitPackState::LackMoney; }
    virtual void Pay() = 0;
    virtual const UnitGroupInfo* Draw() const = 0;

    bool _canGetFree = false;

private:
    CurrencyUnit _currencyUnit = CurrencyUnit::Gold;
    PackButtons _buttons;
    /// Shown in place of the buttons while the pack is locked.
    Handle<Node> _lock;
    Handle<Label> _textLock;
    UnitPackState _state = UnitPackState::Lock;
    int _levelUnlock = kAlwaysOpen;
};

} // namespace vex
