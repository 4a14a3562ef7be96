/*
 * Reads tower levels from JSON and checks the boards meant for stories. `Load` turns a name into a
 * path, fills a level through the `Describe` methods and adds the path to any data error;
 * `LoadStory` does the same and then runs `CheckStory`. A board that came through `Load` alone has
 * not had that check, so it may hold nobody to fight.
 */
#include "game/config/tower/CastleLevel.h"

#include "engine/core/Assets.h"

#include <fmt/core.h>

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

namespace {

// The name may include a folder but not the extension: "tower/a" becomes "levels/tower/a.json".
std::string PathOf(std::string_view name) {
    return "levels/" + std::string(name) + ".json";
}

} // namespace

CastleModeConfig CastleModeConfig::Load(std::string_view name) {
    const std::string path = PathOf(name);
    const Json json = Assets::LoadJson(path);
    CastleModeConfig level;
    try {
        Read(Source{.json = json, .lenient = true}, level);
    } catch (const DataError& fault) {
        // The fault knows the place within the data but not the file, so the path is added on the
        // way out.
        throw fault.Within(path);
    }
    return level;
}

CastleModeConfig CastleModeConfig::LoadStory(std::string_view name, bool scripted) {
    CastleModeConfig story = Load(name);
    try {
        story.CheckStory(scripted);
    } catch (const DataError& fault) {
        // `Load` has already put the path on its own faults; this covers those of `CheckStory`,
        // which knows no file name.
        throw fault.Within(PathOf(name));
    }
    return story;
}

void CastleModeConfig::CheckStory(bool scripted) const {
    for (std::size_t castle = 0; castle < castles.size(); ++castle) {
        const std::vector<FloorConfig>& floors = castles[castle].floors;
        for (std::size_t floor = 0; floor < floors.size(); ++floor) {
            // Skipping empty floors also keeps `front` at 3 or less, so the index below stays in
            // range.
            if (floors[floor].IsEmpty())
                continue;
            const int front = floors[floor].FrontSlot();
            const SlotConfig& first = floors[floor].slots.at(front - 1);
            // The first occupant settles the matter, and later ones are not looked at. Without a
            // script any occupant will do.
            if (!scripted || first.Kind() == TargetType::Enemy)
                return;
            // Castles and floors count from 0 here, slots from 1 like their keys. Food in the
            // second slot of the second floor reads: castles: item 0: floors: item 1: slot2:
            // "object-food" is no enemy to fight first.
            throw DataError(fmt::format(R"(castles: item {}: floors: item {}: slot{}: "{}" is no )"
                                        "enemy to fight first",
                                        castle, floor, front, first.type));
        }
    }
    // Reached when every floor is empty, and also when there are no floors or castles at all.
    throw DataError("castles: there is no occupant for the hero to fight");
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
    // `at` throws `std::out_of_range` for a level outside the table, negative ones included.
    const std::string& type = levels.at(level).levelType;
    return type == GameConstant::LEVEL_TYPE_SUPERHARD || type == GameConstant::LEVEL_TYPE_BOSS;
}

} // namespace vex
