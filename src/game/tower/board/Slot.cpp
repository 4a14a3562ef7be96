/*
 * Fills one slot of a floor from its config: loads the occupant's template by tag, sets it up and
 * enters enemies in EnemyPool.
 */
#include "game/tower/board/Slot.h"

#include "engine/scene/Template.h"
#include "game/config/names/Tower.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {
namespace {

constexpr float kOccupantScale = 0.75f;

} // namespace

VEX_COMPONENT(Slot);

void Slot::Describe(Fields& fields) {
    fields("enemyHealthColor", _enemyHealthColor);
    fields("textPointLayer", _textPointLayer);
}

void Slot::OnBuild(const SlotConfig& config) {
    const std::string tag = config.IsEmpty() ? "" : config.Tag();
    // Minion marks any occupied slot, whatever stands in it; target->type tells the kind.
    type = tag.empty() ? SlotType::Empty : SlotType::Minion;
    if (tag.empty())
        return;
    Node& occupant = Template::Load("tower/occupants/" + tag).Instantiate(Self());
    if (tag != GameConstant::TAG_MINION_5)
        occupant.SetScale(kOccupantScale);
    target = &occupant.Require<Target>();
    target->Init(config, _enemyHealthColor, _textPointLayer);
    // Other occupants stay out of the pool, so they do not keep IsClearEnemies from becoming true.
    if (target->type == TargetType::Enemy)
        EnemyPool::AddEnemy(occupant.Require<RedEnemy>());
}

} // namespace vex
