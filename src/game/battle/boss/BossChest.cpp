/*
 * Plays a dropped chest's whole show as one sequence, which destroys the chest at its end.
 */
#include "game/battle/boss/BossChest.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "game/battle/boss/BossStage.h"
#include "game/common/AudioManager.h"
#include "game/common/SkinExtensions.h"

namespace vex {

namespace {

constexpr Vec2 kJump{2, 0};
constexpr float kJumpHeight = 3;
constexpr float kJumpSeconds = 1;
constexpr float kRestSeconds = 2;
constexpr float kFlightSeconds = 1.5f;
constexpr float kFadeSeconds = 1.5f;

} // namespace

VEX_COMPONENT(BossChest);

void BossChest::Describe(Fields& fields) {
    fields("skeleton", _skeleton);
}

void BossChest::Drop(int stage, Vec2 corner) {
    // Skins count from 1 while the first stage with a chest is 2, so bronze gives "1" and the
    // boss's death, stage 5, gives "4".
    SkinExtensions::SetSkin(*_skeleton, std::to_string(stage - BossStage::kFresh));
    // The steps run one after another, about 6 seconds in all: 1 for the jump, 2 at rest, 1.5 for
    // the flight and 1.5 for the fade. The chest opens on landing, at the start of the rest.
    Sequence(this)
        .Append(Tween::Jump(Self(), Position() + kJump, kJumpHeight, 1, kJumpSeconds))
        .AppendCallback([this] { Open(); })
        .AppendInterval(kRestSeconds)
        .Append(Tween::Move(Self(), corner, kFlightSeconds))
        .Append(Tween::Tint(_skeleton, Color{0, 0, 0, 0}, kFadeSeconds))
        .OnComplete([this] { Self().Destroy(); });
}

void BossChest::Open() {
    _skeleton->Play("open");
    // Queued so that the opening plays out before the open chest loops.
    _skeleton->Queue("opened", true);
    AudioManager::Instance().Play("chest-open");
}

} // namespace vex
