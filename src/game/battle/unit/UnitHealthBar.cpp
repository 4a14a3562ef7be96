/*
 * Animates a fighter's health bar as one sequence: the front fill slides to the new share, the
 * trail follows, and the bar then hides itself. Each update kills the running sequence first, or
 * the older one could hide the bar in the middle of a newer change.
 */
#include "game/battle/unit/UnitHealthBar.h"

#include "engine/render/Image.h"

#include <algorithm>

namespace vex {

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kLingerSeconds = 1;

} // namespace

VEX_COMPONENT(UnitHealthBar);

void UnitHealthBar::Describe(Fields& fields) {
    fields("bar", _bar);
    fields("front", _front);
    fields("trail", _trail);
    fields("redColor", _redColor);
    fields("blueColor", _blueColor);
}

void UnitHealthBar::UpdateHp(float ratio) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    _bar->SetActive(true);
    _change.Kill();
    // The steps run one after another, 0.3 + 0.3 + 1 = 1.6 seconds in all; at ratio 0 the bar goes
    // after 0.6.
    _change = Sequence(this)
                  .Append(Tween::Fill(_front, ratio, kSlideSeconds))
                  .Append(Tween::Fill(_trail, ratio, kSlideSeconds))
                  .AppendInterval(ratio > 0 ? kLingerSeconds : 0)
                  .OnComplete([this] { Hide(); });
}

void UnitHealthBar::SetColor(Team team) {
    _front->SetColor(team == Team::Bot ? _redColor : _blueColor);
}

void UnitHealthBar::Hide() {
    _change.Kill();
    _bar->SetActive(false);
}

} // namespace vex
