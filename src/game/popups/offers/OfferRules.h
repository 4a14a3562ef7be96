#pragma once

#include "game/state/rewards/RewardTables.h"

namespace vex::OfferRules {

/// One of the chest's rewards; the best is as likely as any other. The best is the chest's own
/// record, so a random troop keeps its first draw, and `chest` must outlive it.
Reward RandomChestReward(ChestConfig& chest);
/// The struck-out price of a troop that is offered after a merge.
int MergedTroopPrice(const UnitGroupInfo& troop);
/// The two largest units of a span: "1d5h", "2h30m", "4m59" or "59s".
std::string TimeLeftText(int seconds);

} // namespace vex::OfferRules
