#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "game/config/Enums.h"

#include <memory>

namespace vex {

class Unit;

/// What stays known of a unit after it has left the scene.
struct UnitRemains {
    Team team = Team::Player;
    Vec2 position{};
};

/// A target or an owner, safe to keep for any time: once the unit is removed it reads as dead,
/// and keeps its side and its last position.
class UnitRef {
public:
    UnitRef() = default;
    UnitRef(Unit* unit);

    /// Whether it was given a unit, removed since or not.
    explicit operator bool() const { return _remains != nullptr; }
    bool operator==(const UnitRef& other) const { return _remains == other._remains; }

    /// The unit while it is in the scene, dying or not; else null.
    Unit* Get() const { return _unit; }
    /// The unit while it lives; else null.
    Unit* Living() const;
    /// Also true without a unit.
    bool IsDead() const { return Living() == nullptr; }
    /// Without a unit these give the player's side and the origin.
    Team GetTeam() const;
    Vec2 Position() const;

private:
    Handle<Unit> _unit;
    std::shared_ptr<const UnitRemains> _remains;
};

} // namespace vex
