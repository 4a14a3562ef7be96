#pragma once

#include "engine/core/RunValue.h"
#include "game/config/HeroConfig.h"
#include "game/config/IdleRewardConfg.h"
#include "game/config/LevelConfig.h"
#include "game/config/LuckySpinConfig.h"
#include "game/config/RecruitCampConfig.h"
#include "game/config/RemoteConfigValue.h"
#include "game/config/TroopConfig.h"
#include "game/state/rewards/RewardTables.h"

#include <map>

namespace vex {

/// The part of `MainModel` that holds the shipped and the remote configuration.
struct ConfigModel {
    static inline RemoteConfigValue& remoteConfigValue = RunValue();
    /// The unit catalogue, by class name.
    static inline std::map<std::string, UnitGroupConfig, std::less<>>& unitSystem = RunValue();

    static inline LevelConfig& battleLevelConfig = RunValue();
    static inline LevelBossConfig& bossLevelConfig = RunValue();
    /// The last hand-made battle level.
    static inline int& maxLevel = RunValue(0);
    /// What the generated levels after it are made from.
    static inline AllLevelDataConfig& allLevelDataConfig = RunValue();
    static inline ListLevelProgressConfig& listLevelProgressInfoConfig = RunValue();
    static inline BackgroundConfig& backgroundConfig = RunValue();

    static inline ListChestConfig& listChestConfig = RunValue();
    static inline ListPricePackConfig& listPricePackConfig = RunValue();
    static inline RecruitCampConfig& recruitCampConfig = RunValue();
    static inline LuckySpinConfig& luckySpinConfig = RunValue();
    static inline IdleRewardConfg& idleRewardConfig = RunValue();

    static inline ListMissionConfig& listMissionDailyConfig = RunValue();
    static inline ListMissionConfig& listMissionWeeklyConfig = RunValue();
    static inline ListRewardMissionConfig& listMissionRewardFreeConfig = RunValue();
    static inline ListRewardMissionConfig& listMissionRewardPremiumConfig = RunValue();

    static inline HeroConfigObject& heroConfig = RunValue();
    static inline SkinConfigObject& skinConfig = RunValue();
    static inline TroopSkillConfigObject& troopSkillConfig = RunValue();

    /// Reads the catalogue, unless it is there already: its records must never move.
    static void LoadUnitConfig();

    /// The troop that a text such as "SwordMan-1" names, at the nearest level that exists; null
    /// for any other text.
    static const UnitGroupInfo* GetUnitGroupInfoFromSystem(std::string_view name);
    /// The troop of exactly that level, or null.
    static const UnitGroupInfo* GetUnitGroupInfoFromSystem(std::string_view className, int level);
    static const UnitGroupInfo* GetUnitGroupInfoFromSystem(UnitClass unitClass, int level);
    /// Empty for an unknown class.
    static std::string GetUnitSkillTitleFromSystem(std::string_view className);
    static std::string GetUnitSkillDescFromSystem(std::string_view className);

    /// The name of the rig that shows the class in that skin line and on that side; may be empty.
    static std::string GetSkinAnimationAsset(UnitClass unitClass, SkinType skinType, Team team);

protected:
    /// Each reads its files of `config/`, or throws `DataError`.
    static void LoadLevelConfig();
    static void LoadChestConfig();
    static void LoadPackPriceConfig();
    static void LoadLevelProgressInfoConfig();
    /// The missions, the pass and the generated levels.
    static void LoadMissionConfig();
    /// The skins, the wheels, the recruit camp, the lands, the heroes, the skills and the mine.
    static void LoadDesignerConfig();
};

} // namespace vex
