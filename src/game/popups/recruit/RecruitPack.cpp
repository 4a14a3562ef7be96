/*
 * Keeps a pack's state in step with the player's level and money. SetState weighs them against the
 * price and redraws the pack, at the start of a showing, on a money update, after any pack's open
 * and before a payment. Paying and drawing are separate steps: Buy takes the payment, and the
 * result panel calls Open for the troop.
 */
#include "game/popups/recruit/RecruitPack.h"

#include "engine/render/Label.h"
#include "game/config/StringExtensions.h"
#include "game/hubs/HomeEvents.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

void RecruitPack::Describe(Fields& fields) {
    fields("type", type);
    fields("currencyUnit", _currencyUnit);
    fields("canGetFree", _canGetFree);
    fields("lock", _lock);
    fields("textLock", _textLock);
    _buttons.Describe(fields);
    fields.Handler("BuyOnClick", this, &RecruitPack::BuyOnClick);
    fields.Handler("WatchAdsOnClick", this, &RecruitPack::WatchAdsOnClick);
    fields.Handler("NotEnoughCoinOnClick", this, &RecruitPack::NotEnoughCoinOnClick);
}

void RecruitPack::OnCreated() {
    Listen(HomeEvents::onUpdateMoneyInfo, &RecruitPack::SetState);
    Listen(onOpened, &RecruitPack::SetState);
}

void RecruitPack::OnInit(int levelUnlock) {
    _levelUnlock = levelUnlock;
    // A pack without a free open starts as if its ad were already used, which keeps
    // UnitPack::StateWhenShort from offering one.
    isWatchAds = !_canGetFree;
    SetState();
}

void RecruitPack::SetState() {
    const int money =
        _currencyUnit == CurrencyUnit::Gold ? MainModel::totalGold : MainModel::totalDiamond;
    // The lock comes before the money, so a rich player below the level still cannot buy.
    // kAlwaysOpen is -1, which no level from 0 up falls below.
    if (MainModel::level < _levelUnlock)
        _state = UnitPackState::Lock;
    else
        _state = money >= Price() ? UnitPackState::EnoughMoney : StateWhenShort();
    OnDisplay();
}

void RecruitPack::OnDisplay() {
    _buttons.Show(*this, StringExtensions::FormatBigNumber(Price()));
    _lock->SetActive(_state == UnitPackState::Lock);
    _textLock->text = "REQ. LEVEL " + std::to_string(_levelUnlock);
}

bool RecruitPack::Buy() {
    // Worked out again because the price or the money may have moved since the last display. With
    // 99 gold and a price of 100, nothing is paid or tracked.
    SetState();
    if (_state != UnitPackState::EnoughMoney)
        return false;
    Pay();
    TrackingManager::BuyUnitPack(ToString(type));
    return true;
}

const UnitGroupInfo* RecruitPack::Open() {
    const UnitGroupInfo* troop = Draw();
    // Raised only after Draw has counted the open; any earlier, the listening packs would show
    // prices taken from the old count.
    onOpened.Raise();
    return troop;
}

} // namespace vex
