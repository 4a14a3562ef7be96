#pragma once

#include "game/config/LevelConfig.h"
#include "game/state/rewards/RewardConfig.h"

#include <variant>

namespace vex {

/// What a popup is opened with: nothing, the shop's tab, a troop, the rewards to show, or a
/// milestone. `std::get` throws when it holds another.
using PopupData =
    std::variant<std::monostate, int, const UnitGroupInfo*, RewardList, LevelProgressConfigs>;

} // namespace vex
