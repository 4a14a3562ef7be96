#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/RunValue.h"
#include "game/config/Enums.h"

namespace vex {

// What lower layers must know of classes above them. Each of those classes derives from its part,
// so `GamePlayScene::gameMode` and `GamePlaySceneShared::gameMode` are one value. None is saved.

struct HeroConfig;

struct GamePlaySceneShared {
    /// Of the coming or the running battle.
    static inline GameMode& gameMode = RunValue(GameMode::Normal);
    /// Of the last battle; `None` while one runs.
    static inline BattleResult& battleResult = RunValue(BattleResult::None);
};

struct BattleFieldShared {
    /// It outlives the scene, so each new battle field clears it.
    static inline bool& isFreeze = RunValue(false);
};

struct TutorialShared {
    /// Whether a step is showing.
    static inline bool& isOn = RunValue(false);
    /// Carries the camp slots that the merge tutorial uses.
    static inline Event<const std::vector<int>&> onPlayMerge;
    static inline Event<> onStopMerge;
};

struct PopupCongratulationShared {
    /// Whether the next showing offers its rewards again for an ad, and at which placement.
    static inline bool& isAdsBonus = RunValue(false);
    static inline std::string& placement = RunValue();

    static void EnableBonusReward(std::string_view adPlacement) {
        placement = adPlacement;
        isAdsBonus = true;
    }
};

struct PopupUnlockNewHeroShared {
    /// Whether a hero waits to be announced, and which.
    static inline bool& hasHeroUnlock = RunValue(false);
    static inline const HeroConfig*& heroConfig = RunValue(nullptr);
};

struct PopupChestUnlockUnitShared {
    /// The classes that the next chest hands out.
    static inline std::vector<UnitClass>& unitUnlockQueue = RunValue();
};

struct PopupMysteryChestShared {
    /// Holds until the chest has been shown in this run.
    static inline bool& isShowFirstTime = RunValue(true);
};

struct PopupFlashTroopShared {
    /// Whether the offer follows a merge.
    static inline bool& isMergeFlashTroop = RunValue(false);
};

struct PopupSpinShared {
    /// -1 while the popup is hidden.
    static inline int& currentPage = RunValue(-1);
    /// The ticks from which its countdowns catch up.
    static inline std::int64_t& lastTimeAlive = RunValue(0);

    static void SaveTime() { lastTimeAlive = DateTime::Now().Ticks(); }
};

struct UnitPackShared {
    /// Whether a pack can be opened for an ad.
    static inline bool& isAvailable = RunValue(false);
    /// The ticks from which that countdown catches up.
    static inline std::int64_t& lastTimeAlive = RunValue(0);

    static void SaveTime() { lastTimeAlive = DateTime::Now().Ticks(); }
};

} // namespace vex
