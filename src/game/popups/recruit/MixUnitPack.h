#pragma once

#include "game/popups/recruit/RecruitPack.h"

namespace vex {

/// A pack of the quick recruit. While gold is short it opens for an ad, as often as wanted.
class MixUnitPack : public RecruitPack {
public:
    void Describe(Fields& fields) override;

    /// Its price is always current, so a showing needs nothing more.
    void Enable(int levelUnlock) { OnInit(levelUnlock); }

    int Price() const override;
    std::string ChestSkin() const override { return PackRules::ChestSkin(type, 0); }
    bool OffersAd() const override { return _canGetFree && State() == UnitPackState::LackMoney; }

    void BuyOnClick() override;
    void WatchAdsOnClick() override;
    void NotEnoughCoinOnClick() override;

private:
    void Pay() override;
    const UnitGroupInfo* Draw() const override { return PackRules::DrawQuickTroop(type); }

    /// The price while the rising prices are switched off.
    int _originPrice = 100;
};

} // namespace vex
