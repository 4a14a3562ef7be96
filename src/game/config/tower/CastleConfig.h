#pragma once

#include "game/config/Enums.h"

#include <array>

namespace vex {

class Fields;

/// One occupant's place on a floor.
struct SlotConfig {
    /// Such as "enemy-1" or "object-food"; empty when nobody is there.
    std::string type;
    /// An enemy's power, a gate's operand or a treasure's gold.
    int point = 0;
    int shield = 0;

    void Describe(Fields& fields);

    bool IsEmpty() const { return type.empty(); }
    /// What the occupant is on the board.
    TargetType Kind() const;
    /// The tag of the template that shows it. Logs an error, and is empty, for an unknown type.
    std::string Tag() const;

    // How the search for a winning path sees the occupant. An archer passes none of these.
    bool IsEnemy() const;
    bool IsObtacle() const;
    bool IsBoost() const;
    bool IsTreasure() const;
    bool IsAlly() const;
};

struct FloorConfig {
    static constexpr int nSlots = 3;

    /// The type of the key that opens the floor; empty when it is open.
    std::string locked;
    /// Whether clearing the floor pays a key for the key bar.
    bool specialKey = false;
    /// The front one first. A level file calls them "slot1" to "slot3".
    std::array<SlotConfig, nSlots> slots;

    void Describe(Fields& fields);

    /// The first occupied place, counting from 1; 4 when there is none.
    int FrontSlot() const;
    /// The places from the front occupant to the back, gaps included.
    int NObject() const { return nSlots + 1 - FrontSlot(); }
    bool IsEmpty() const { return FrontSlot() > nSlots; }
};

struct CastleConfig {
    /// The bottom one first.
    std::vector<FloorConfig> floors;

    void Describe(Fields& fields);
};

} // namespace vex
