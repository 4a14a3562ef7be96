/*
 * Shows how many units each side has and slides the bar to the player's share whenever a unit is
 * eliminated. The numbers change at once, and only the bar takes time.
 */
#include "game/battle/hud/FightProgress.h"

#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleField.h"
#include "game/hubs/GameController.h"

namespace vex {

namespace {

constexpr float kSlideSeconds = 0.15f;

} // namespace

VEX_COMPONENT(FightProgress);

void FightProgress::Describe(Fields& fields) {
    fields("progress", _progress);
    fields("textBlueCount", _textBlueCount);
    fields("textRedCount", _textRedCount);
}

void FightProgress::OnCreated() {
    Listen(GameController::onEliminateUnit, [this](Unit*) {
        // A slide that is still running is dropped, and the next begins where the bar stands, so
        // that two quick deaths cause no jump.
        _slide.Kill();
        _slide = Tween::Value(this, _progress->Value(), ShowCounts(), kSlideSeconds,
                              [this](float share) { _progress->SetValue(share); });
    });
}

void FightProgress::Init() {
    _progress->SetValue(ShowCounts());
}

float FightProgress::ShowCounts() {
    const int blue = Count(BattleField::Instance->PlayerUnits());
    const int red = Count(BattleField::Instance->BotUnits());
    _textBlueCount->text = std::to_string(blue);
    _textRedCount->text = std::to_string(red);
    // 6 blue against 2 red give 0.75. An empty field gives the middle, not a division by zero.
    return blue + red > 0 ? static_cast<float>(blue) / static_cast<float>(blue + red) : 0.5f;
}

} // namespace vex
