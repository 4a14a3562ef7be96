// The searches by which fighters choose their targets.
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/battle/unit/Unit.h"

#include <cmath>
#include <limits>

namespace vex {

namespace {

/// How far in front of the rearmost unit another still counts as the rear.
constexpr float kRearDepth = 1;

// Walks the list once and keeps the closest unit so far. The first is taken untested, so only an
// empty list gives null. If that first one is full at distance 2, a free unit at 3 does not
// replace it.
Unit* Nearest(const Unit& seeker, const UnitList& units, std::optional<UnitClass> passedOver) {
    const Vec2 from = seeker.Position();
    Unit* nearest = nullptr;
    float least = 0;
    for (Unit* unit : units) {
        const bool full =
            seeker.IsRangeEnemy() ? unit->IsFullEnemyRange() : unit->IsFullEnemyMelee();
        // An empty passedOver equals no class, so nobody is skipped for their class then.
        if (nearest && (full || unit->GetUnitClass() == passedOver))
            continue;
        const float distance = glm::distance(from, unit->Position());
        if (!nearest || distance < least) {
            nearest = unit;
            least = distance;
        }
    }
    return nearest;
}

bool CanBeJumpedAt(const Unit& unit) {
    return unit.GetUnitClass() != UnitClass::Ninja && !unit.IsFullEnemyMelee();
}

} // namespace

Unit* BattleField::FindTargetOf(const Unit& unit) const {
    return FindNearestUnit(unit, GetEnemiesOf(unit));
}

Unit* BattleField::FindNearestUnit(const Unit& unit, const UnitList& targetUnits) {
    return Nearest(unit, targetUnits, std::nullopt);
}

Unit* BattleField::FindNearestAllyUnit(const Unit& unit, const UnitList& targetUnits) {
    return Nearest(unit, targetUnits, UnitClass::Angel);
}

Unit* BattleField::FindAllyTarget(const Unit& unit) const {
    Unit* ally = FindNearestAllyUnit(unit, UnitsOf(unit.GetTeam()));
    // The seeker stands in its own side's list at distance zero, so it can find itself. An angel
    // that is not first there is passed over and can get another ally.
    return ally == &unit ? nullptr : ally;
}

Unit* BattleField::FindNearestUnitSameRow(const Unit& unit) const {
    Unit* nearest = nullptr;
    for (Unit* enemy : GetEnemiesOf(unit)) {
        if (enemy->Row() != unit.Row())
            continue;
        // The centre line is x = 0, so the absolute value serves both sides. A tie keeps the
        // earlier unit.
        if (!nearest || std::abs(enemy->Position().x) < std::abs(nearest->Position().x))
            nearest = enemy;
    }
    return nearest;
}

Unit* BattleField::FindFurthestUnit(Vec2 oldPosition, const UnitList& targetUnits) {
    float rear = 0;
    // The first pass finds the x farthest from the centre and keeps its sign, so the second can
    // measure depth on the correct side.
    for (const Unit* unit : targetUnits)
        if (CanBeJumpedAt(*unit) && std::abs(unit->Position().x) > std::abs(rear))
            rear = unit->Position().x;

    Unit* found = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (Unit* unit : targetUnits) {
        const Vec2 gap = glm::abs(unit->Position() - Vec2(rear, oldPosition.y));
        // With rear at 5.2, a unit at 4.5 is within kRearDepth and one at 3 is not. On equal
        // height gaps the later unit wins. If nobody can be jumped at, the result is null.
        if (CanBeJumpedAt(*unit) && gap.x <= kRearDepth && gap.y <= least) {
            found = unit;
            least = gap.y;
        }
    }
    return found;
}

UnitList BattleField::FindRandomTargetsInfrontOfFace(const Unit& unit, int count) const {
    UnitList candidates = GetEnemiesOf(unit);
    std::erase_if(candidates, [&](const Unit* enemy) {
        // Facing 1 from x = 2, an enemy at 5 gives 3 and stays, while one at -1 gives -3 and goes.
        // An enemy at the same x gives 0 and goes too.
        return (enemy->Position().x - unit.Position().x) * unit.Facing() <= 0;
    });

    UnitList drawn;
    while (Count(drawn) < count && !candidates.empty()) {
        const auto pick = candidates.begin() + Random::Range(0, Count(candidates));
        drawn.push_back(*pick);
        // Removed from the copied list, so nobody is drawn twice; the loop ends early when enemies
        // run out.
        candidates.erase(pick);
    }
    return drawn;
}

} // namespace vex
