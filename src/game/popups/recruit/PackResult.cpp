/*
 * Reveals a drawn troop and then offers the same pack again. ShowResult draws and grants the
 * troop, Display fills the panel and starts its clips, and the bottom buttons stay hidden until
 * the ShowButtonBuy handler runs or the bonus offer reports a change. The pack is held from
 * ShowResult until OnDisabled, and the button handlers count on it being there.
 */
#include "game/popups/recruit/PackResult.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/common/SkinExtensions.h"
#include "game/config/names/Sounds.h"
#include "game/hubs/MainController.h"
#include "game/popups/recruit/BonusOffer.h"
#include "game/popups/recruit/RecruitCard.h"

namespace vex {

void PackResult::Describe(Fields& fields) {
    fields("chest", _chest);
    fields("card", _card);
    fields("bonus", _bonus);
    fields("textRarity", _textRarity);
    fields("glow", _glow);
    fields("rarityColors", _rarityColors);
    fields("uiBottom", _uiBottom);
    fields("textAsk", _textAsk);
    _buttons.Describe(fields);
    fields.Handler("PlayAudio", this, &PackResult::PlayAudio);
    fields.Handler("ShowButtonBuy", this, &PackResult::ShowButtonBuy);
    fields.Handler("BuyPackOnClick", this, &PackResult::BuyPackOnClick);
    fields.Handler("WatchAdsOpenPackOnClick", this, &PackResult::WatchAdsOpenPackOnClick);
    fields.Handler("NotEnoughCoinOnClick", this, &PackResult::NotEnoughCoinOnClick);
    fields.Handler("NopeOnClick", this, &PackResult::NopeOnClick);
}

void PackResult::OnCreated() {
    Listen(_bonus->onBusy, &PackResult::OnBonusBusy);
    // Money can also change while the panel is hidden and holds no pack, hence the test.
    Listen(MainController::onUpdateMoneyInfo, [this] {
        if (_pack)
            UpdateButtonBuy();
    });
}

void PackResult::OnDisabled() {
    _pack = {};
}

void PackResult::ShowResult(RecruitPack& pack) {
    SetActive(true);
    _pack = &pack;
    // Open counts the open, so when the buttons appear later their price is already that of the
    // next one.
    const UnitGroupInfo* troop = pack.Open();
    Display(*troop);
    MainController::RecruitNewUnit(troop->unitClass, troop->level);
    MainController::AnnounceIfNew(troop, false);
}

void PackResult::Display(const UnitGroupInfo& troop) {
    _card->Show(troop);
    // The rarity is the index, so the template must list the colours in the order of the enum;
    // at() throws for a rarity past the fourth.
    const Color color = _rarityColors.at(static_cast<std::size_t>(troop.rarity));
    _textRarity->text = ToUpper(ToString(troop.rarity));
    _textRarity->SetColor(color);
    _glow->SetColor(color);

    SkinExtensions::SetSkin(*_chest, _pack->ChestSkin());
    _chest->Play("open");
    AudioManager::Instance().Play("chest-open");
    Self().Require<ClipPlayer>().Play("troop-result");

    // A second purchase from this panel comes here while the last result is still up, so its
    // buttons and its bonus offer are cleared before a new offer is made.
    _uiBottom->SetActive(false);
    _isBonusBusy = false;
    _bonus->Cancel();
    if (PackRules::OffersBonus(_pack->type, troop))
        _bonus->Offer(&troop);
}

void PackResult::PlayAudio() {
    AudioManager::Instance().Play(GameConstant::AUDIO_CONFFETTI);
}

// When busy, the call to ShowButtonBuy returns at once and the buttons stay hidden. When free
// again, it brings them back and OnButtonsShown runs once more.
void PackResult::OnBonusBusy(bool busy) {
    _isBonusBusy = busy;
    _uiBottom->SetActive(false);
    ShowButtonBuy();
}

void PackResult::ShowButtonBuy() {
    if (_isBonusBusy)
        return;
    _uiBottom->SetActive(true);
    UpdateButtonBuy();
    OnButtonsShown();
}

void PackResult::UpdateButtonBuy() {
    _pack->SetState();
    _buttons.Show(*_pack, std::to_string(_pack->Price()));
    _textAsk->SetActive(_pack->State() == UnitPackState::EnoughMoney || _pack->OffersAd());
}

void PackResult::BuyPackOnClick() {
    AudioManager::Click();
    _pack->Buy();
}

void PackResult::NopeOnClick() {
    AudioManager::Click();
    SetActive(false);
}

} // namespace vex
