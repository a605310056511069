/*
 * Maps linear progress to eased progress. Most curves are written once in their "in" form, slow at
 * the start; `Mirrored` derives the "out" form and `InOut` joins both at half size. `Evaluate`
 * settles the ends itself, so the shapes only matter strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace scrap {
namespace {

float Sine(float t) { return 1 - std::cos(t * pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
// The formula alone would give 2^-10, about 0.001, at zero, and the curve would not start at rest.
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
// The cosine swings once per 0.3 of `t` and is 1 at the end: at 0.85 it is -1, giving about -0.35.
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 2 * pi / 0.3f); }

/// A fall that lands four times, each bounce a quarter as high as the last.
float BounceOut(float t) {
    // Landings are at x = 1, 2, 2.5 and 2.75. Between the first two, the value dips to 0.75 at x =
    // 1.5, a quarter of the full fall.
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

template <class Shape>
float Mirrored(Shape shape, float t) {
    // Turns the curve by half a turn: `Quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - shape(1 - t);
}

template <class Shape>
float InOut(Shape shape, float t) {
    // Both halves meet at 0.5. `Quad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    // A positive overshoot first pulls the value below 0: with 1.7, x = 0.5 gives 0.25 * (1.35 -
    // 1.7) = -0.0875. Zero leaves a plain cubic.
    const auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return Sine(t);
        case Ease::OutSine:    return Mirrored(Sine, t);
        case Ease::InOutSine:  return InOut(Sine, t);
        case Ease::InQuad:     return Quad(t);
        case Ease::OutQuad:    return Mirrored(Quad, t);
        case Ease::InOutQuad:  return InOut(Quad, t);
        case Ease::InCubic:    return Cubic(t);
        case Ease::OutCubic:   return Mirrored(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart:    return Quart(t);
        case Ease::OutQuart:   return Mirrored(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::OutQuint:   return Mirrored(Quint, t);
        case Ease::InExpo:     return Expo(t);
        case Ease::OutExpo:    return Mirrored(Expo, t);
        case Ease::InBack:     return back(t);
        case Ease::OutBack:    return Mirrored(back, t);
        case Ease::InOutBack:  return InOut(back, t);
        // The bounce is written in its "out" form, so here the "in" form is the mirrored one.
        case Ease::InBounce:   return Mirrored(BounceOut, t);
        case Ease::OutBounce:  return BounceOut(t);
        case Ease::OutElastic: return Mirrored(Elastic, t);
    }
    // clang-format on
    return t;
}

}  // namespace scrap
