#pragma once

#include "game/popups/recruit/RecruitPack.h"
#include "game/state/Shared.h"

namespace vex {

class CountTimeFreeRecruit;
class Rig;

/// One of the recruit camp's three packs, with its odds and its way to a guaranteed troop.
class UnitPack : public RecruitPack, public UnitPackShared {
public:
    void Describe(Fields& fields) override;

    /// Dresses the pack for the player's chest level, and prepares it for a showing.
    void Enable(int levelUnlock);

    int Price() const override { return PackRules::CampPrice(type); }
    std::string ChestSkin() const override;
    bool OffersAd() const override { return State() == UnitPackState::WatchAds; }

    void BuyOnClick() override;
    /// The wait for the next free open starts with the click, whether the ad is watched or not.
    void WatchAdsOnClick() override;
    void NotEnoughCoinOnClick() override;

private:
    void OnCreated() override;
    void OnDisplay() override;
    UnitPackState StateWhenShort() const override;
    void Pay() override;
    const UnitGroupInfo* Draw() const override { return PackRules::DrawCampTroop(type); }

    Handle<Label> _inforText;
    /// Opens until the guaranteed troop; the bronze pack has none.
    Handle<Label> _textCountOpens;
    Handle<Rig> _chestSkeleton;
    /// Of a pack that can be had for an ad.
    Handle<CountTimeFreeRecruit> _countTime;
};

} // namespace vex
