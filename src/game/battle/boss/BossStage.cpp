#include "game/battle/boss/BossStage.h"

namespace vex::BossStage {

namespace {

constexpr float kBronzeBelow = 0.8f;
constexpr float kSilverBelow = 0.6f;
constexpr float kGoldBelow = 0.3f;

} // namespace

int Reached(float fraction) {
    if (fraction <= 0)
        return kSlain;
    if (fraction < kGoldBelow)
        return kGold;
    if (fraction < kSilverBelow)
        return kSilver;
    return fraction < kBronzeBelow ? kBronze : kFresh;
}

int ToSave(float fraction) {
    const int stage = Reached(fraction);
    return stage == kSlain ? kFresh : stage;
}

int ToReport(float fraction) {
    // The last event also stands for all that lies strictly within no stage.
    const int stage = Reached(fraction);
    const bool isWithin = stage != kFresh && fraction != kSilverBelow && fraction != kGoldBelow;
    return (isWithin ? stage : kSlain) - 1;
}

} // namespace vex::BossStage
