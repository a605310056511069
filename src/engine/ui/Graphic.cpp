/*
 * Lists what drawn widgets share and builds tweens that read and write the colour through closures
 * on the graphic.
 */
#include "engine/ui/Graphic.h"

namespace scrap {

void Graphic::Describe(Fields<Graphic>& fields) {
    FIELDS(color, blocksRays);
    ACTIONS(SetColor, SetAlpha);
}

Tween Graphic::TweenColor(Color end, float duration) {
    return Tweens::To(
        *this, [this] { return color; }, [this](Color value) { color = value; }, end, duration);
}

// Only the alpha is written, so a colour set meanwhile keeps its hue.
Tween Graphic::TweenAlpha(float end, float duration) {
    return Tweens::To(
        *this, [this] { return color.a; }, [this](float value) { color.a = value; }, end, duration);
}

}  // namespace scrap
