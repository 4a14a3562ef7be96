/*
 * Sums up a challenge level from its config and the player's progress. The state is worked out
 * once, at construction, so a copy kept for long does not follow later progress.
 */
#include "game/tower/ChallengeInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/state/model/TowerModel.h"

namespace vex {
namespace {

ChallengeState StateOf(int level) {
    // Order matters: with levelTH at 5, level 5 is locked even if it is paid for.
    if (level >= TowerModel::levelTH)
        return ChallengeState::Lock;
    if (TowerModel::IsChallengePassed(level))
        return ChallengeState::Pass;
    return TowerModel::IsChallengePaid(level) ? ChallengeState::Fail : ChallengeState::Skipped;
}

} // namespace

ChallengeInfo::ChallengeInfo(int number, const CastleModeConfig& config)
    : level(number), state(StateOf(number)), gold(config.gold), diamond(config.diamond),
      require(config.require) {
    if (config.levelType == GameConstant::LEVEL_TYPE_SUPERHARD) {
        title = "Premium Level";
        nTowers = Count(config.castles);
    } else if (config.levelType == GameConstant::LEVEL_TYPE_BOSS) {
        title = "Red Light, Green Light";
    } else {
        Log::Error("======Level type is not valid");
    }
}

} // namespace vex
