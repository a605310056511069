#pragma once

#include "engine/core/Enum.h"

namespace scrap {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, OutQuint, InExpo, OutExpo, InBack, OutBack, InOutBack, InBounce, OutBounce,
           OutElastic);

constexpr Ease defaultEase = Ease::OutQuad;
constexpr float standardOvershoot = 1.70158f;

/// The eased progress for `t` in 0..1. Only the back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = standardOvershoot);

}  // namespace scrap
