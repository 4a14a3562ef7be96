/*
 * Draws a level's dot as completed, current or locked, by alpha and scale alone.
 */
#include "game/home/menu/CheckpointDot.h"

#include "engine/render/Image.h"

namespace vex {

VEX_COMPONENT(CheckpointDot);

void CheckpointDot::Describe(Fields& fields) {
    fields("iconReward", _iconReward);
    fields("dotIcon", _dotIcon);
    fields("boxReward", _boxReward);
}

void CheckpointDot::SetReward(Sprite sprite) {
    ToggleRewardBox(true);
    _iconReward->sprite = sprite;
}

void CheckpointDot::SetDifficultDotIcon(Sprite sprite) {
    _dotIcon->sprite = sprite;
}

// Sets both values each time, so that a current dot at scale 1.5 returns to 1 when it is
// completed.
void CheckpointDot::SetLook(float alpha, float scale) {
    _dotIcon->SetAlpha(alpha);
    _dotIcon->Self().SetScale(scale);
}

} // namespace vex
