/*
 * Writes the power on a plate whose width follows the text. A change is counted through Show, so
 * the plate is fitted again at each number on the way.
 */
#include "game/tower/hero/PowerLabel.h"

#include "engine/animation/Tween.h"
#include "engine/render/Label.h"
#include "game/common/CountUp.h"
#include "game/config/StringExtensions.h"

namespace vex {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kLeastWidth = 144;
constexpr float kMargins = 30;

} // namespace

VEX_COMPONENT(PowerLabel);

void PowerLabel::Describe(Fields& fields) {
    fields("label", _label);
}

void PowerLabel::Show(int power) {
    _shown = power;
    _label->text = StringExtensions::FormatBigNumber(power, ",");
    const float width = std::max(kLeastWidth, _label->PreferredSize().x + kMargins);
    Self().SetSize({width, Self().Size().y});
    // Keeps the right edge 72 units from the pivot: a width of 144 gives 0.5, a width of 288 gives
    // 0.75.
    Self().SetPivot({1 - kLeastWidth / 2 / width, Self().Pivot().y});
}

void PowerLabel::Animate(int power) {
    // Two counts would overwrite each other's numbers. The new one goes on from the number last
    // shown.
    _count.Stop();
    _count = StartRoutine(
        CountTo(_shown, power, 1, kCountSeconds, [this](int number) { Show(number); }));
    Tween::KillAll(Self(), true);
    Tween::PunchScale(Self(), {1, 1}, kCountSeconds, 0, 0.5f);
}

} // namespace vex
