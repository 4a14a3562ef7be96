#pragma once

#include "engine/core/Handle.h"
#include "engine/core/RunValue.h"

#include <vector>

namespace vex {

class Castle;
class RedEnemy;

/// What is left to beat on the board. Whoever builds a board calls `Init` first.
class EnemyPool {
public:
    /// The castles not yet taken, the front one first.
    static inline std::vector<Handle<Castle>>& redCastles = RunValue();
    static inline std::vector<Handle<RedEnemy>>& enemies = RunValue();

    static void Init();
    static void AddCastle(Castle& castle);
    /// Removes the front castle.
    static void RemoveCastle();
    static void AddEnemy(RedEnemy& enemy);
    static void RemoveEnemy(const RedEnemy& enemy);

    static bool IsFinalCastle() { return redCastles.size() == 1; }
    static bool IsClearEnemies() { return enemies.empty(); }
    /// Whether the one enemy left is a boss.
    static bool IsFinalBoss();
};

} // namespace vex
