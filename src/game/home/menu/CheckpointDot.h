#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

class Image;

/// One level on the progress bar, with the box that shows its reward.
class CheckpointDot : public Component {
public:
    void Describe(Fields& fields) override;

    void ToggleRewardBox(bool shown) { _boxReward->SetActive(shown); }
    /// Also shows the box.
    void SetReward(Sprite sprite);
    void SetDifficultDotIcon(Sprite sprite);

    void SetCompletedDot() { SetLook(1, 1); }
    void SetCurrentDot() { SetLook(1, 1.5f); }
    void SetLockedDot() { SetLook(0.6f, 1); }

private:
    void SetLook(float alpha, float scale);

    Handle<Image> _iconReward;
    Handle<Image> _dotIcon;
    Handle<Node> _boxReward;
};

} // namespace vex
