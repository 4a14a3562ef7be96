/*
 * Chooses which of two packs the home screen offers and passes an opened pack to the result panel.
 * The choice depends on the count of opened bronze packs, so `Init` runs on enabling and again
 * after each `RecruitPack::onOpened`. Paid and ad-funded packs arrive by separate events but end
 * in the same `ShowReward`.
 */
#include "game/popups/recruit/FastRecruitUnit.h"

#include "engine/core/Numbers.h"
#include "game/hubs/HomeEvents.h"
#include "game/popups/recruit/FastRecruitResult.h"
#include "game/popups/recruit/MixUnitPack.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(FastRecruitUnit);

void FastRecruitUnit::Describe(Fields& fields) {
    fields("fastRecruitResult", _fastRecruitResult);
    fields("mixUnitsPacks", _mixUnitsPacks);
    fields("numOfBronzeChestBeforeSwitchToRare", _numOfBronzeChestBeforeSwitchToRare);
}

void FastRecruitUnit::OnCreated() {
    if (_numOfBronzeChestBeforeSwitchToRare <= 0)
        _numOfBronzeChestBeforeSwitchToRare =
            Count(MainModel::listPricePackConfig.bronzePackConfigs);
    Listen(HomeEvents::onBuyFastUnitPack, &FastRecruitUnit::ShowReward);
    Listen(HomeEvents::onWatchAdsBuyFastUnitPack, &FastRecruitUnit::ShowReward);
    Listen(RecruitPack::onOpened, &FastRecruitUnit::Init);
}

void FastRecruitUnit::Init() {
    const auto& [bronze, rare] = _mixUnitsPacks;
    // With a threshold of 3, counts 0 to 2 show bronze and 3 brings the rare pack.
    const bool isBronze = MainModel::nTimeOpenPackBronze < _numOfBronzeChestBeforeSwitchToRare;
    bronze->SetActive(isBronze);
    rare->SetActive(!isBronze);
    // Both packs are set up, whichever is visible; bronze has no level requirement.
    bronze->Enable(RecruitPack::kAlwaysOpen);
    rare->Enable(Saturate(MainModel::remoteConfigValue.levelUnlockUnitPackRare));
}

void FastRecruitUnit::ShowReward(MixUnitPack* pack) {
    _fastRecruitResult->ShowResult(*pack);
}

} // namespace vex
