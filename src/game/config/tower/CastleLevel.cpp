#include "game/config/tower/CastleLevel.h"

#include "engine/core/Assets.h"

namespace vex {

void PlayerInfo::Describe(Fields& fields) {
    fields("point", point);
}

void RescueAlly::Describe(Fields& fields) {
    fields("time", time);
}

void BossGirlInfo::Describe(Fields& fields) {
    fields("skin", skin);
}

void RequireCondition::Describe(Fields& fields) {
    fields("ads", ads);
    fields("gold", gold);
    fields("diamond", diamond);
}

CastleModeConfig CastleModeConfig::Load(std::string_view name) {
    const std::string path = "levels/" + std::string(name) + ".json";
    const Json json = Assets::LoadJson(path);
    CastleModeConfig level;
    try {
        Read(Source{.json = json, .lenient = true}, level);
    } catch (const DataError& fault) {
        throw fault.Within(path);
    }
    return level;
}

void CastleModeConfig::Describe(Fields& fields) {
    fields("goal", goal);
    fields("levelType", levelType);
    fields("player", player);
    fields("rescueAlly", rescueAlly);
    fields("bossGirl", bossGirl);
    fields("castles", castles);
    fields("gold", gold);
    fields("diamond", diamond);
    fields("require", require);
}

bool CastleLevel::IsLevelChallenge(int level) const {
    const std::string& type = levels.at(level).levelType;
    return type == GameConstant::LEVEL_TYPE_SUPERHARD || type == GameConstant::LEVEL_TYPE_BOSS;
}

} // namespace vex
