#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

class CheckpointDot;
class Image;
struct LevelProgressConfigs;

/// The player's place in the current ten levels, with their hard ones and their rewards.
class ProgressLevelBarInfo : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void ShowMilestone(CheckpointDot& dot, const LevelProgressConfigs& milestone);

    std::vector<Handle<CheckpointDot>> _listCheckpointLevel;
    /// The way behind the dots, filled up to the current one.
    Handle<Image> _road;
    std::array<Sprite, 3> _difficultSprite;
    /// Gold, diamonds, the normal chest and any better one.
    std::array<Sprite, 4> _rewardTypeSprite;
    /// Warns of the current level.
    Handle<Image> _levelDifficultyImg;
    Sprite _difficultHardPlate;
    Sprite _difficultVeryHardPlate;
};

} // namespace vex
