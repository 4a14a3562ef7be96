/*
 * Redraws the level bar whenever the component is enabled, from the player's level and the
 * configured milestones. Each dot first gets its plain state, and `ShowMilestone` then adds
 * difficulty and reward where a milestone matches its level.
 */
#include "game/home/menu/ProgressLevelBarInfo.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "game/home/menu/CheckpointDot.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr int kLevelsInBlock = 10;
constexpr int kBetterChestSprite = 3;

// The result is an index into `_rewardTypeSprite`, so the order of `RewardProgressType` must match
// the order of those sprites. A name that does not parse gives nothing, and the dot then gets no
// reward.
std::optional<int> RewardSpriteOf(const LevelProgressConfigs& milestone) {
    const auto reward = ParseEnum<RewardProgressType>(milestone.rewardChose);
    if (!reward)
        return std::nullopt;
    const bool isBetterChest =
        reward == RewardProgressType::Chest && milestone.chestType != "Normal";
    return isBetterChest ? kBetterChestSprite : static_cast<int>(*reward);
}

} // namespace

VEX_COMPONENT(ProgressLevelBarInfo);

void ProgressLevelBarInfo::Describe(Fields& fields) {
    fields("listCheckpointLevel", _listCheckpointLevel);
    fields("road", _road);
    fields("difficultSprite", _difficultSprite);
    fields("rewardTypeSprite", _rewardTypeSprite);
    fields("levelDifficultyImg", _levelDifficultyImg);
    fields("difficultHardPlate", _difficultHardPlate);
    fields("difficultVeryHardPlate", _difficultVeryHardPlate);
}

void ProgressLevelBarInfo::OnEnabled() {
    // Level 1 gives 0, level 10 gives 9 and level 11 starts again at 0. Level 0 would give -1,
    // which leaves every dot locked and is why the fill below is clamped.
    const int current = (MainModel::level - 1) % kLevelsInBlock;
    _levelDifficultyImg->SetActive(false);
    // Ten dots have nine gaps between them, so the last dot fills the road completely.
    _road->fill = static_cast<float>(std::max(current, 0)) / (kLevelsInBlock - 1);
    for (int i = 0; i < Count(_listCheckpointLevel); ++i) {
        CheckpointDot& dot = *_listCheckpointLevel[i];
        dot.ToggleRewardBox(false);
        if (i < current)
            dot.SetCompletedDot();
        else if (i == current)
            dot.SetCurrentDot();
        else
            dot.SetLockedDot();
        // Dot `i` stands for the level `i - current` away from the player's: at level 23 `current`
        // is 2, and the dots run from 21 to 30.
        for (const auto& milestone : MainModel::listLevelProgressInfoConfig.levelProgressConfigs)
            if (milestone.level == SaturatingAdd(MainModel::level, i - current))
                ShowMilestone(dot, milestone);
    }
}

void ProgressLevelBarInfo::ShowMilestone(CheckpointDot& dot,
                                         const LevelProgressConfigs& milestone) {
    const int difficulty = milestone.levelDifficulty;
    // `at` throws for a difficulty outside 0 to 2.
    dot.SetDifficultDotIcon(_difficultSprite.at(difficulty));
    if (const std::optional<int> reward = RewardSpriteOf(milestone))
        dot.SetReward(_rewardTypeSprite.at(*reward));
    // Only the current level raises the plate; at difficulty 0 it stays hidden, as `OnEnabled`
    // left it.
    if (milestone.level == MainModel::level && difficulty > 0) {
        _levelDifficultyImg->sprite =
            difficulty == 1 ? _difficultHardPlate : _difficultVeryHardPlate;
        _levelDifficultyImg->SetActive(true);
    }
}

} // namespace vex
