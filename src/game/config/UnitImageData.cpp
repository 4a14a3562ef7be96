/*
 * Loads the unit art table once and picks sprite names from it by class, level, type or rarity.
 * Apart from avatars, the lookups turn an enum value or level into a list index, so the order of
 * the file's lists must follow the enums.
 */
#include "game/config/UnitImageData.h"

#include "engine/core/Numbers.h"
#include "game/config/ConfigFile.h"
#include "game/config/GameConstant.h"

namespace vex {

void UnitAvatarConfig::Describe(Fields& fields) {
    fields("unitClass", unitClass);
    fields("skins", skins);
}

void UnitLevelIconSource::Describe(Fields& fields) {
    fields("iconList", iconList);
}

const UnitImageData& UnitImageData::Get() {
    static const auto shipped = LoadConfigFile<UnitImageData>("sprites/units");
    return shipped;
}

void UnitImageData::Describe(Fields& fields) {
    fields("unitTypeIcons", unitTypeIcons);
    fields("bossAvatars", bossAvatars);
    fields("unitLevelIcons", unitLevelIcons);
    fields("unitBg", unitBg);
    fields("unitBigBg", unitBigBg);
    fields("unitAvatarConfigs", unitAvatarConfigs);
}

SpriteName UnitImageData::GetUnitAvatar(UnitClass unitClass, int level, SkinType type) const {
    const std::string number = std::to_string(std::clamp(level, 1, GameConstant::MAX_UNIT_LEVEL));
    for (const UnitAvatarConfig& entry : unitAvatarConfigs) {
        // Without any skin, the clamp below would get an upper bound of -1, under its lower one.
        if (entry.unitClass != unitClass || entry.skins.empty())
            continue;
        // Tries the wanted skin, then skin 0. A type past the last skin uses the last one, and the
        // level is appended to the skin's name.
        for (const int skin : {std::clamp(static_cast<int>(type), 0, Count(entry.skins) - 1), 0})
            if (Sprite::Exists(entry.skins[skin] + number))
                return {entry.skins[skin] + number};
    }
    return {};
}

const SpriteName& UnitImageData::TypeIcon(UnitType type) const {
    // `Sword` is index 0. A value outside the list makes `at` throw.
    return unitTypeIcons.at(static_cast<int>(type) - static_cast<int>(UnitType::Sword));
}

const SpriteName& UnitImageData::BossAvatar(UnitClass boss) const {
    return bossAvatars.at(static_cast<int>(boss) - static_cast<int>(UnitClass::Thor));
}

const SpriteName& UnitImageData::LevelIcon(int level) const {
    // Levels count from 1 and aren't clamped here, unlike in `GetUnitAvatar`.
    return unitLevelIcons.iconList.at(level - 1);
}

const SpriteName& UnitImageData::Card(Rarity rarity) const {
    return unitBg.at(static_cast<int>(rarity));
}

const SpriteName& UnitImageData::BigCard(Rarity rarity) const {
    return unitBigBg.at(static_cast<int>(rarity));
}

} // namespace vex
