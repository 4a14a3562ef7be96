/*
 * Creates one skill object at each of up to two enemies, each with its own target.
 */
#include "game/battle/heroes/Evan.h"

#include "engine/core/Numbers.h"
#include "game/battle/BattleField.h"
#include "game/battle/skills/EvanSkill.h"
#include "game/state/TroopPower.h"

#include <algorithm>

namespace vex {

namespace {

constexpr int kStrikes = 2;

} // namespace

VEX_COMPONENT(Evan);

void Evan::Skill() {
    const BattleField& field = *BattleField::Instance;
    UnitList enemies = field.GetEnemiesOf(*this);
    // In other modes the field's own order decides who is struck.
    if (field.Mode() == GameMode::Normal) {
        std::ranges::stable_sort(enemies, {}, [](const Unit* enemy) {
            return CalculatePower(enemy->GetRarity(), enemy->Level());
        });
    }
    // Only ever shortens the list; growing it to two would add null entries, which the loop
    // dereferences.
    enemies.resize(std::min(Count(enemies), kStrikes));
    for (Unit* enemy : enemies)
        CreateSkill(enemy->Position()).Require<EvanSkill>().Init(*enemy, SkillDamage());
}

} // namespace vex
