#pragma once

#include "game/config/Enums.h"
#include "game/config/SpriteName.h"

namespace vex {

struct UnitAvatarConfig {
    UnitClass unitClass = UnitClass::Null;
    /// For each skin line, what its portraits are called before their level.
    std::vector<std::string> skins;

    void Describe(Fields& fields);
};

/// The badges that show a troop's level.
struct UnitLevelIconSource {
    /// From level 1.
    std::vector<SpriteName> iconList;

    void Describe(Fields& fields);
};

/// The pictures on troop cards.
struct UnitImageData {
    /// By `UnitType`, from `Sword`.
    std::vector<SpriteName> unitTypeIcons;
    /// By `UnitClass`, from `Thor`.
    std::vector<SpriteName> bossAvatars;
    UnitLevelIconSource unitLevelIcons;
    /// By `Rarity`.
    std::vector<SpriteName> unitBg;
    std::vector<SpriteName> unitBigBg;
    std::vector<UnitAvatarConfig> unitAvatarConfigs;

    /// The shipped set, read on first use.
    static const UnitImageData& Get();
    void Describe(Fields& fields);

    /// The portrait of the nearest level and skin line that the class has. One that was never
    /// drawn gives way to the first skin line's, and that to none.
    SpriteName GetUnitAvatar(UnitClass unitClass, int level, SkinType type) const;
    const SpriteName& TypeIcon(UnitType type) const;
    const SpriteName& BossAvatar(UnitClass boss) const;
    const SpriteName& LevelIcon(int level) const;
    const SpriteName& Card(Rarity rarity) const;
    const SpriteName& BigCard(Rarity rarity) const;
};

} // namespace vex
