/*
 * Turns a share of time into a share of progress. `Eased` settles the ends, `Step` and `Linear`
 * itself, then splits the enum's number into a family and a shape. Each family is written once, as
 * its ease-in, and the other shapes are mirrored from that. The order of `Family` and `Shape`
 * therefore has to match the order in `Ease`.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vex {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// From `InSine` on, `Ease` lists each of these families in each of these shapes.
enum Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum Shape { In, Out, InOut, ShapeCount };

float BounceOut(float t) {
    const auto arc = [x = t * 2.75f](float middle, float top) {
        return (x - middle) * (x - middle) + top;
    };
    // The arc in force is the lowest one: at `t` = 0.5, `x` is 1.375 and the second arc wins with
    // about 0.766.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float EaseIn(Family family, float t) {
    switch (family) {
    case Sine:
        return 1 - std::cos(t * kPi / 2);
    case Quad:
        return t * t;
    case Cubic:
        return t * t * t;
    case Quart:
        return t * t * t * t;
    case Quint:
        return t * t * t * t * t;
    case Expo:
        return std::exp2(10 * (t - 1));
    case Circ:
        return 1 - std::sqrt(1 - t * t);
    case Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Back:
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t) {
    // The formulas need not hit the ends: `Expo` starts at 2^-10, not 0. Later lines can count on
    // `t` between 0 and 1.
    if (t >= 1)
        return 1;
    if (t <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return t;

    // `OutCubic` is 7 places after `InSine`: 7 / 3 gives `Cubic`, 7 % 3 gives `Out`.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / ShapeCount);
    switch (index % ShapeCount) {
    case In:
        return EaseIn(family, t);
    case Out:
        return 1 - EaseIn(family, 1 - t);
    default:
        // Two half-size copies meet at 0.5: `InOutQuad` gives 0.125 at 0.25 and 0.875 at 0.75.
        return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

} // namespace vex
