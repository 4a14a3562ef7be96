/*
 * Keeps the shared lists of castles to take and enemies to beat: castles leave from the front in
 * the order they were added, enemies by identity.
 */
#include "game/tower/board/EnemyPool.h"

#include "game/tower/board/Castle.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {

void EnemyPool::Init() {
    redCastles.clear();
    enemies.clear();
}

void EnemyPool::AddCastle(Castle& castle) {
    redCastles.emplace_back(&castle);
}

void EnemyPool::RemoveCastle() {
    if (!redCastles.empty())
        redCastles.erase(redCastles.begin());
}

void EnemyPool::AddEnemy(RedEnemy& enemy) {
    enemies.emplace_back(&enemy);
}

void EnemyPool::RemoveEnemy(const RedEnemy& enemy) {
    std::erase_if(enemies, [&](const RedEnemy* each) { return each == &enemy; });
}

bool EnemyPool::IsFinalBoss() {
    // The size is checked first, as front() on an empty list is undefined.
    return enemies.size() == 1 && enemies.front()->IsBoss();
}

} // namespace vex
