// A unit's wounds, healing and death, and the key that it drops.
#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/ObjectKey.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitView.h"
#include "game/common/SkinExtensions.h"
#include "game/hubs/GameController.h"

namespace vex {

namespace {

constexpr char kKeyTemplate[] = "objects/object-key";
constexpr char kKeyMarkTemplate[] = "objects/fx-key-keeper";

// A base of zero or less gives 0 instead of a division by zero. The share can leave the range 0 to
// 1: 150 health on a base of 100 gives 1.5, which the health bar clamps.
float Share(int health, int baseHealth) {
    return baseHealth > 0 ? static_cast<float>(health) / static_cast<float>(baseHealth) : 0;
}

} // namespace

void Unit::GetDamage(int damage) {
    if (_health <= 0 || IsImmortal() || BattleField::Instance->End())
        return;
    // The subtraction runs in 64 bits, so that extreme damage cannot overflow an `int`.
    _health = Saturate(std::int64_t{_health} - damage);
    _view->ShowDamage(damage, Share(_health, _baseHealth), _team);
    ShowWounds();
    if (_health <= 0)
        Die();
}

void Unit::GetHealed(int health) {
    if (_health <= 0 || IsImmortal())
        return;
    // A boosted hero has more than his full health, which healing must not take away.
    _health = std::min(SaturatingAdd(_health, health), std::max(_baseHealth, _health));
    _view->ShowHeal(health, Share(_health, _baseHealth));
    ShowWounds();
    // The unit came in alive and the cap is above zero, so only a negative amount can kill it
    // here.
    if (_health <= 0)
        Die();
}

// True strictly below half: on a base of 5, health 2 counts as wounded (4 < 5) and 3 does not.
// Doubling in 64 bits avoids both the rounding of a halved base and an overflow.
bool Unit::IsWounded() const {
    return std::int64_t{_health} * 2 < _baseHealth;
}

void Unit::ShowWounds() {
    const bool wounded = IsWounded();
    if (std::exchange(_wounded, wounded) != wounded)
        SkinExtensions::SetWounded(*_skeleton, wounded);
}

// `Collapse` sets the dead state before the field is told, so a second call during the elimination
// returns at once.
void Unit::Die() {
    if (IsDead())
        return;
    Collapse();
    BattleField::Instance->Eliminate(*this);
    if (BattleField::Instance->End())
        GameController::EndBattle();
}

void Unit::Collapse() {
    _isAction = false;
    _state = UnitState::Dead;
    // Even a frozen unit plays its death.
    _skeleton->timeScale = _timeScale = 1;
    _skeleton->Play(_animDie);
    _tweener.Kill();
    DropKey();
    // Gives back this unit's place in the count on its target. `Get` also finds a target that is
    // itself dying but still in the scene.
    if (Unit* target = _target.Get())
        --CountOn(*target);
    StopEverything();
}

void Unit::Remove() {
    BattleField::Instance->RemoveUnitFromAllUnits(*this);
    Self().Destroy();
}

void Unit::AddKey() {
    _objectKey = &Template::Load(kKeyTemplate).Build(Self()).Require<ObjectKey>();
    _view->ShowMark(Template::Load(kKeyMarkTemplate));
}

void Unit::DropKey() {
    // The field is emptied first, so a second call drops nothing.
    ObjectKey* key = std::exchange(_objectKey, nullptr);
    if (!key)
        return;
    _view->RemoveMark();
    Node& node = key->Self();
    node.SetActive(true);
    // The key was built under the unit's node and must leave it, or `Remove` would destroy both.
    node.SetParent(*Self().Parent());
    // A unit that was turned around has a negative x scale; the free key must not stay mirrored.
    node.SetScale(glm::abs(node.Scale()));
    GameController::PickUpKey(key);
}

} // namespace vex
