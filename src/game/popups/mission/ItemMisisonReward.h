#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

class Image;
class Label;
class PassRewardBox;
struct RewardMissionConfig;

/// One level of the pass, with its free and its premium reward. It follows `MissionManager`.
/// Pressing a reward takes all that are open on its track.
class ItemMisisonReward : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const RewardMissionConfig& dataFree, const RewardMissionConfig& dataGolden,
              int level);

private:
    void OnCreated() override;
    void Display();
    void ReceiveRewardFreeOnClick();
    void ReceiveRewardGoldenOnClick();

    Handle<Label> _textLevel;
    Handle<Image> _imgLevel;
    /// The stretch of road behind the level's medal: it ends there at the level reached.
    Handle<Image> _imgBgUnlockReward;
    Handle<PassRewardBox> _free;
    Handle<PassRewardBox> _golden;
    Sprite _iconPassLevel;
    Sprite _iconImportantLevel;
    int _level = 0;
};

} // namespace vex
