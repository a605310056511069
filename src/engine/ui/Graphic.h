#pragma once

#include "engine/ui/Widget.h"

namespace scrap {

class Painter;

/// A widget that draws something. It is the target of its own tweens, apart from its object.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// Whether a press stops here, and goes to the nearest control above. Off unless content says so.
    bool BlocksRays() const { return blocksRays; }
    void SetBlocksRays(bool value) { blocksRays = value; }

    Tween TweenColor(Color end, float duration);
    Tween TweenAlpha(float end, float duration);
    void KillTweens() { Tweens::Kill(*this); }
    void CompleteTweens() { Tweens::Complete(*this); }

    /// Draws into `area`, in the object's own space.
    virtual void Paint(Painter& painter, const Area& area) = 0;
    /// The size that its content wants when it may be `width` wide.
    virtual Vector2 PreferredSize(float /*width*/) { return Vector2(0); }

private:
    Color color;
    bool blocksRays = false;
};

}  // namespace scrap
