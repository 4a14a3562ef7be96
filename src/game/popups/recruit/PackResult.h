#pragma once

#include "engine/core/Color.h"
#include "game/popups/recruit/RecruitPack.h"

namespace vex {

class BonusOffer;
class Image;
class RecruitCard;
class Rig;

/// What the two result panels share, on the template `recruit/result`: a troop is drawn and
/// granted, bursts from its chest, and the player may open the same pack again or leave.
class PackResult : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opens a pack that has been paid for, and shows the panel if it is hidden.
    virtual void ShowResult(RecruitPack& pack);

protected:
    void OnCreated() override;
    void OnDisabled() override;

    virtual void BuyPackOnClick();
    virtual void NopeOnClick();
    virtual void UpdateButtonBuy();
    /// Shows the bottom buttons, unless the bonus offer is still moving its cards.
    void ShowButtonBuy();
    /// The bottom buttons have just appeared.
    virtual void OnButtonsShown() {}

    Handle<RecruitPack> _pack;

private:
    void Display(const UnitGroupInfo& troop);
    void PlayAudio();
    void OnBonusBusy(bool busy);
    void WatchAdsOpenPackOnClick() { _pack->WatchAdsOnClick(); }
    void NotEnoughCoinOnClick() { _pack->NotEnoughCoinOnClick(); }

    Handle<Rig> _chest;
    Handle<RecruitCard> _card;
    Handle<BonusOffer> _bonus;
    /// Both take the colour of the troop's rarity.
    Handle<Label> _textRarity;
    Handle<Image> _glow;
    std::array<Color, 4> _rarityColors;
    Handle<Node> _uiBottom;
    Handle<Node> _textAsk;
    PackButtons _buttons;
    bool _isBonusBusy = false;
};

} // namespace vex
