/*
 * Scales each shot's field of view after the aim step, and in that step only, so the factor is not
 * applied repeatedly.
 */
#include "world/camera/WideScreenZoom.h"

#include "engine/render/Screen.h"

namespace scrap {
namespace {

constexpr float uprightAspect = 9.0f / 16;
constexpr float wideAspect = 4.0f / 3;

}  // namespace

REGISTER_TYPE(WideScreenZoom);

void WideScreenZoom::Describe(Fields<WideScreenZoom>& fields) { FIELDS(wideShare); }

void WideScreenZoom::Adjust(Shot& shot, ShotStep after) {
    if (after != ShotStep::Aim) return;
    // At 9:16 the factor is 1. At 4:3 it is wideShare, so 60 degrees become 45 with a share of
    // 0.75.
    shot.fieldOfView *= Lerp(1.0f, wideShare, InverseLerp(uprightAspect, wideAspect, Screen::Aspect()));
}

}  // namespace scrap
