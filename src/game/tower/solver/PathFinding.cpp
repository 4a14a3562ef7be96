/*
 * Plays a castle greedily on a private copy. NextMove picks the lowest floor whose front occupant
 * leaves the hero with power above zero, using Outcome to work out that power, and FindPathToWin
 * repeats this until the castle is cleared or no floor will do.
 */
#include "game/tower/solver/PathFinding.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/tower/Power.h"

namespace vex::PathFinding {
namespace {

int Outcome(const SlotConfig& slot, int power) {
    const auto is = [&](const char* word) { return slot.type.find(word) != std::string::npos; };
    if (slot.IsBoost())
        return Power::Gain(power, slot.point, is("weapon") ? "+" : "x");
    if (slot.IsTreasure() || slot.IsAlly())
        return power;
    if (slot.IsObtacle())
        return Power::Lose(power, slot.point, is("boom") ? "/" : "-");
    if (slot.IsEnemy())
        return Power::Beats(power, slot.point) ? Power::Gain(power, slot.point, "+")
                                               : Power::Lose(power, slot.point, "-");
    // An unknown type only logs and leaves the power unchanged, so the search goes on past it.
    Log::Warning("=======FindPathToWin: New object is not set in SlotConfig yet!!!");
    return power;
}

/// Takes the occupant that it meets out of the castle.
std::optional<PathStep> NextMove(CastleConfig& castle, int power) {
    for (int index = 0; index < Count(castle.floors); ++index) {
        FloorConfig& floor = castle.floors[index];
        if (floor.IsEmpty())
            continue;
        // FrontSlot counts from one: a front slot of 3 is slots[2]. Empty floors are skipped
        // before this.
        SlotConfig& front = floor.slots.at(floor.FrontSlot() - 1);
        if (const int outcome = Outcome(front, power); outcome > 0) {
            // Clearing the type empties the slot, so the next search meets the occupant behind it.
            front.type.clear();
            return PathStep{index, outcome};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<PathStep>> FindPathToWin(CastleConfig castle, int playerHealth) {
    int total = 0;
    for (const FloorConfig& floor : castle.floors)
        total += floor.NObject();
    std::vector<PathStep> path{{0, playerHealth}};
    while (const std::optional<PathStep> move = NextMove(castle, path.back().playerHealth)) {
        path.push_back(*move);
        // The path also holds the start, so three occupants are cleared once it has four steps.
        if (Count(path) > total)
            return path;
    }
    return std::nullopt;
}

} // namespace vex::PathFinding
