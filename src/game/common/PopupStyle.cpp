/*
 * Holds the table of how each popup comes and goes. `PopupManager` asks `Of` for a row at each
 * opening and closing, and `RestScale` for the size at which animated content settles. Rows that
 * stop early take the defaults of `PopupStyle`, so `Barrack` rests at scale 1 and drains nothing.
 */
#include "game/common/PopupStyle.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace vex {

namespace {

using enum PopupType;
using enum PopupMotion;

// Lets the fifth column read as a word instead of a bare `true`.
constexpr bool kDrains = true;

// `TroopsBook` spells out `!kDrains` only to reach the last column, where it takes 0.3 seconds to
// grow instead of 0.25.
constexpr PopupStyle kStyles[] = {
    {Setting, "setting", Grow, 0.85f},
    {LevelInfo, "level-info", Grow, 0.85f},
    {RecruitCamp, "recruit-camp", Grow, 0.85f, kDrains},
    {Barrack, "barrack", Slide},
    {Shop, "shop", Grow, 0.85f, kDrains},
    {Pause, "pause", Immediate},
    {Win, "win", Appear},
    {Lose, "lose", Appear},
    {Cheat, "cheat", Grow, 0.85f},
    {UnlockFeature, "unlock-feature", Grow, 0.9f},
    {UnlockUnit, "unlock-unit", Grow, 0.9f},
    {VIPReward, "vip-reward", Grow, 0.85f},
    {MysteryChest, "mystery-chest", Grow, 0.85f},
    {Congratulation, "congratulation", Immediate},
    {Spin, "spin", Grow, 0.9f, kDrains},
    {DailyReward, "daily-reward", Grow, 0.85f, kDrains},
    {Mission, "mission", Grow, 0.85f, kDrains},
    {ActivePremiumPass, "active-premium-pass", Grow, 0.85f},
    {Treasure, "treasure", Appear, 0.85f, kDrains},
    {NewbieGift, "newbie-gift", Grow, 0.85f},
    {FlashTroop, "flash-troop", Grow, 0.85f},
    {TroopsBook, "troops-book", Grow, 0.95f, !kDrains, 0.3f},
    {OutOfAttemp, "out-of-attemp", Grow, 0.9f},
    {RateUsVexmarch, "rate-us-vexmarch", Grow, 0.9f},
    {ChestLevelProgressReward, "chest-level-progress-reward", Immediate},
    {IdleReward, "idle-reward", Grow, 0.85f},
    {StarterPack, "starter-pack", Grow, 0.85f},
    {CoinSupply, "coin-supply", Grow, 0.85f},
    {GemSupply, "gem-supply", Grow, 0.85f},
    {TryAgain, "try-again", Grow, 0.9f},
    {LevelCutScene, "level-cut-scene", Grow, 0.9f},
    {SkinJinglet, "skin-jinglet", Grow, 0.85f},
    {ChooseHero, "choose-hero", Grow, 0.9f},
    {UnlockHero, "unlock-hero", Grow, 0.9f, kDrains},
    {ChestUnlockUnit, "chest-unlock-unit", Immediate},
};

} // namespace

// A style of 0.85 gives 0.85 on a canvas that keeps its height and 1 on one that follows its
// width. Content without a canvas above it takes the style's scale.
float PopupStyle::RestScale(const Node& content) const {
    const Canvas* canvas = content.GetInParents<Canvas>();
    return canvas && canvas->FollowsWidth() ? 1 : scale;
}

// The pointer leads into the static table and stays valid for the whole run, so callers may keep
// it across a tween.
const PopupStyle* PopupStyle::Of(PopupType type) {
    for (const PopupStyle& style : kStyles)
        if (style.type == type)
            return &style;
    return nullptr;
}

} // namespace vex
