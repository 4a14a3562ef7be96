#pragma once

#include "engine/core/Enum.h"

namespace vex {

/// How a change is spread over its time. `Step` holds the old value until the end.
VEX_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
         OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
         OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,
         InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// The share of the way made after the share `t` of the time: exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

} // namespace vex
