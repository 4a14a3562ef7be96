/*
 * Animates the offer of a second copy of a drawn troop and grants it for an ad. `Offer` moves the
 * drawn card aside and reveals the twin with its button; `Claim` recruits the troop and slides
 * both cards together, and `JoinCards` leaves one card marked as doubled. `_offered` is the claim
 * ticket: `Offer` sets it, and `Claim` or `Cancel` takes it away. `_motion` holds the current
 * sequence, while a few scale tweens run outside it.
 */
#include "game/popups/recruit/BonusOffer.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/config/names/Sounds.h"
#include "game/hubs/MainController.h"
#include "game/popups/recruit/RecruitCard.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr Vec2 kCenter{0, 0};
constexpr Color kJoinedLight{0.967f, 1, 0.59f, 1};

} // namespace

VEX_COMPONENT(BonusOffer);

void BonusOffer::Describe(Fields& fields) {
    fields("unitReward", _unitReward);
    fields("twin", _twin);
    fields("iconBonus", _iconBonus);
    fields("unitX2", _unitX2);
    fields("getBonusBtn", _getBonusBtn);
    fields("light", _light);
    fields("unitBonusPos1st", _unitBonusPos1st);
    fields("unitBonusPos2nd", _unitBonusPos2nd);
    fields.Handler("WatchAdsGetAllBonusOnClick", this, &BonusOffer::WatchAdsGetAllBonusOnClick);
}

// The scale tweens of the card and the button are not part of `_motion`, so they are killed by
// node. Clearing `_offered` makes an ad that ends later grant nothing.
void BonusOffer::Cancel() {
    _offered = nullptr;
    _motion.Kill();
    Tween::KillAll(_unitReward);
    Tween::KillAll(_getBonusBtn->Self());
    _unitReward->SetAnchoredPosition(kCenter);
    _unitReward->SetScale(1);
    _unitX2->SetActive(false);
    _twin->SetActive(false);
    _getBonusBtn->SetActive(false);
    _light->SetColor(kWhite);
}

void BonusOffer::Offer(const UnitGroupInfo* troop) {
    _offered = troop;
    Node& twin = _twin->Self();
    _twin->Show(*troop);
    // An earlier claim may have left the twin in the middle, tilted by a cut-off punch, and its
    // icon faded, so all of that is set again while the twin is still hidden.
    twin.SetAnchoredPosition(_unitBonusPos2nd);
    twin.SetRotation(0);
    twin.SetScale(2);
    _iconBonus->SetColor(kWhite);
    onBusy.Raise(true);
    // Half a second of rest, half a second for the card to move, then the twin appears at double
    // size and shrinks for a second: busy for about two seconds.
    _motion = Sequence(this)
                  .AppendInterval(0.5f)
                  .Append(Tween::MoveAnchored(_unitReward, _unitBonusPos1st, 0.5f))
                  .AppendCallback([this] { ShowTwin(); })
                  .Append(Tween::Scale(twin, 1, 1).SetEase(Ease::OutElastic))
                  .OnComplete([this] { onBusy.Raise(false); });
}

void BonusOffer::ShowTwin() {
    AudioManager::Instance().Play("card-flip");
    _twin->SetActive(true);
    // The button may still read "Claimed" from the previous offer.
    SetClaimed(false);
    Node& button = _getBonusBtn->Self();
    button.SetActive(true);
    button.SetScale(0);
    Tween::Scale(button, 1, 2).SetEase(Ease::OutElastic);
}

void BonusOffer::SetClaimed(bool claimed) {
    _getBonusBtn->interactable = !claimed;
    _getBonusBtn->Self().At("label").Require<Label>().text = claimed ? "Claimed" : "Get All";
    _getBonusBtn->Self().At("icon-ads").SetActive(!claimed);
}

void BonusOffer::WatchAdsGetAllBonusOnClick() {
    AudioManager::Click();
    AdsManager::Instance().ShowVideoReward("ads-get-all-unit-bonus-pack",
                                           WhileAlive([this] { Claim(); }));
}

void BonusOffer::Claim() {
    // Taking the troop out of `_offered` lets one offer pay once, however often this runs.
    const UnitGroupInfo* troop = std::exchange(_offered, nullptr);
    if (!troop)
        return;
    SetClaimed(true);
    TrackingManager::WatchAdsGachaGetAllBonus();
    // The troop joins the army before the animation starts, so cancelling the animation does not
    // lose it.
    MainController::RecruitNewUnit(troop->unitClass, troop->level);

    Node& twin = _twin->Self();
    // The button can be pressed while the twin is still shrinking. That sequence is stopped and
    // the scale set to its end value, or the twin would stay at whatever size it had reached.
    _motion.Kill();
    twin.SetScale(1);
    onBusy.Raise(true);
    _motion = Sequence(this)
                  .Append(Tween::PunchRotation(twin, -35, 0.6f, 8).SetEase(Ease::InElastic))
                  .Append(Tween::Fade(_iconBonus, 0, 0.5f))
                  .Append(Tween::MoveAnchored(twin, kCenter, 0.5f))
                  .Join(Tween::MoveAnchored(_unitReward, kCenter, 0.5f))
                  .OnComplete([this] { JoinCards(); });
}

// Runs when both cards lie in the middle, so hiding the twin looks like a merge. The card then
// springs from half to full size over two seconds, but the offer already stops being busy here.
void BonusOffer::JoinCards() {
    AudioManager::Instance().Play(GameConstant::AUDIO_UI_BONUS);
    _twin->SetActive(false);
    _unitX2->SetActive(true);
    _unitReward->SetScale(0.5f);
    Tween::Scale(_unitReward, 1, 2).SetEase(Ease::OutElastic);
    _light->SetColor(kJoinedLight);
    onBusy.Raise(false);
}

} // namespace vex
