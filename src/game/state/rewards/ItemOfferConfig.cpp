/*
 * Writes an offer as its stock, a dash and the troop's own text, and reads it back by looking the
 * troop up again.
 */
#include "game/state/rewards/ItemOfferConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/state/MainModel.h"

namespace vex {

std::optional<ItemOfferConfig> ItemOfferConfig::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '-');
    // "3-SwordMan-2" splits into three parts: stock 3, and "SwordMan-2" once the last two are
    // joined again.
    if (parts.size() == 3) {
        const std::optional<int> stock = ParseInt(parts[0]);
        const UnitGroupInfo* troop =
            MainModel::GetUnitGroupInfoFromSystem(parts[1] + "-" + parts[2]);
        if (stock && troop)
            return ItemOfferConfig{*stock, troop};
    }
    Log::Error("Format String Offer Config is invalid");
    return std::nullopt;
}

std::string ItemOfferConfig::ToString() const {
    // `unitInfo` must not be null here.
    return fmt::format("{}-{}", instock, unitInfo->ToString());
}

} // namespace vex
