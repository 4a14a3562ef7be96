/*
 * Decides which button the forced purchase points at next, from the player's gold, the current
 * prices and the level. The only state is a count of repeats; showing the pointer is the caller's
 * work.
 */
#include "game/home/tutorial/ForcedPurchase.h"

#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr int kMaxRepeats = 6;

/// By the price that the pack will charge. Only the two gold packs are ever forced.
bool CanAfford(std::string_view packType) {
    const ListPricePackConfig& prices = MainModel::listPricePackConfig;
    const int gold = MainModel::totalGold;
    if (packType == "COMMON")
        return gold >= prices.BronzePrice(MainModel::nTimeOpenPackBronze);
    return packType == "RARE" && gold >= prices.SilverPrice(MainModel::nTimeOpenPackSilver);
}

bool IsRarePackLocked() {
    return MainModel::level < MainModel::remoteConfigValue.levelUnlockUnitPackRare;
}

} // namespace

TutorialRole ForcedPurchase::OnPackList() {
    // The rare pack comes first when it is both affordable and unlocked.
    if (CanAfford("RARE") && !IsRarePackLocked())
        return TutorialRole::BuyRarePack;
    return CanAfford("COMMON") ? TutorialRole::BuyCommonPack : TutorialRole::CloseCamp;
}

std::optional<TutorialRole> ForcedPurchase::OnResult(std::string_view packType) {
    // This comes before the lock test, so a locked pack that is too dear still gets `ResultNope`.
    if (!CanAfford(packType) || _repeatsAsked >= kMaxRepeats)
        return TutorialRole::ResultNope;
    if (packType == "RARE" && IsRarePackLocked())
        return std::nullopt;
    // Counts suggestions rather than purchases, across both pack types; after six the answer is
    // `ResultNope`.
    ++_repeatsAsked;
    return TutorialRole::ResultBuy;
}

} // namespace vex
