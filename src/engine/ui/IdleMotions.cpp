/*
 * Drives rotation, swell and position from real time on each update. `Pulse` and `Bob` share the
 * wave in `Swing`, each with its own clock, and return to rest when disabled.
 */
#include "engine/ui/IdleMotions.h"

#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

namespace vex {
namespace {

/// Moves `seconds` on by a frame, and gives a wave that goes from 0 to 1 and back in `period`.
float Swing(float& seconds, float period) {
    if (period <= 0)
        return 0;
    // Wrapping keeps the clock small and precise. With a period of 2, the wave is 0.5 at 0.5
    // seconds and 1 at 1 second.
    seconds = std::fmod(seconds + Time::RealDelta(), period);
    return (1 - std::cos(2 * std::numbers::pi_v<float> * seconds / period)) / 2;
}

} // namespace

VEX_COMPONENT(Spin);
VEX_COMPONENT(Pulse);
VEX_COMPONENT(Bob);

void Spin::Describe(Fields& fields) {
    fields("speed", speed);
}

void Spin::OnUpdate() {
    Self().SetRotation(std::fmod(Self().Rotation() + speed * Time::RealDelta(), 360.0f));
}

void Pulse::Describe(Fields& fields) {
    fields("amount", amount);
    fields("period", period);
}

void Pulse::OnUpdate() {
    Self().SetSwell(1 + amount * Swing(_seconds, period));
}

void Pulse::OnDisabled() {
    _seconds = 0;
    Self().SetSwell(1);
}

void Bob::Describe(Fields& fields) {
    fields("offset", offset);
    fields("period", period);
}

void Bob::OnUpdate() {
    ShiftTo(offset * Swing(_seconds, period));
}

void Bob::OnDisabled() {
    _seconds = 0;
    ShiftTo({});
}

// Swaps the last shift for the new one: going from 5 to 7 moves the node by 2, so movement from
// elsewhere is kept.
void Bob::ShiftTo(Vec2 shift) {
    Self().SetAnchoredPosition(Self().AnchoredPosition() + shift - std::exchange(_shift, shift));
}

} // namespace vex
