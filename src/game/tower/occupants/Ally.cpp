#include "game/tower/occupants/Ally.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"

namespace vex {

using namespace GameConstant;

VEX_COMPONENT(Ally);

void Ally::Describe(Fields& fields) {
    Target::Describe(fields);
    fields("skeleton", _skeleton);
    fields("effectBurn", _effectBurn);
}

void Ally::Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) {
    Target::Init(config, textHealthColor, textPointLayer);
    if (config.type == SLOT_TYPE_ALLY_2)
        _skeleton->SetSkin("poppy");
    if (TowerModel::IsLevelRescueAllyWithTime()) {
        GameController::InitUITimer(TowerModel::TimeRescueAllyInLevel());
        CloseFireAlly();
    }
}

void Ally::CloseFireAlly() {
    _skeleton->Play(ANIM_ALLY_IDLE_2, true);
}

void Ally::Cheer() {
    // The hero may come just as the flames rise, whose clip fades the figure.
    _effectBurn->SetActive(false);
    _skeleton->SetAlpha(1);
    _skeleton->Play(ANIM_PLAYER_RESCURE, true);
    Self().SetScale(Self().Scale() * Vec2{-1, 1});
}

void Ally::BurnToDieAlly() {
    _effectBurn->SetActive(true);
    // Not on the animation's completion, which a late rescue would replace.
    Tween::Delay(this, _skeleton->Play(ANIM_PLAYER_RESCURE).Duration(),
                 &GameController::LoseGameTH);
}

} // namespace vex
