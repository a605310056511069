#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace scrap {

/// A filled image grows from the left, from the bottom, or clockwise from the top.
NAMED_ENUM(FillMode, Horizontal, Vertical, Radial);

/// A sprite, or without one a rounded panel.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    float Fill() const { return fill; }
    void SetFill(float value) { fill = Clamp01(value); }
    Tween TweenFill(float end, float duration);

    /// From 0, whole, to 1, gone.
    float Dissolve() const { return dissolve; }
    void SetDissolve(float value) { dissolve = Clamp01(value); }

    void Paint(Painter& painter, const Area& area) override;

private:
    void PaintSprite(Painter& painter, const Area& area) const;
    void PaintPanel(Painter& painter, const Area& area) const;
    /// The part of `area` that a straight fill shows.
    Area FilledPart(Area area) const;

    Sprite sprite;
    /// A sprite keeps its proportions unless it is stretched.
    bool stretch = false;
    float fill = 1;
    FillMode fillMode = FillMode::Horizontal;
    float dissolve = 0;

    /// Of a panel's corners; it is limited to half the shorter side.
    float radius = 0;
    float outline = 0;
    Color outlineColor{0.165f, 0.145f, 0.251f};
    /// How much lighter a panel is at its top.
    float gradient = 0;
    /// The height of the darker edge under a panel's face.
    float lip = 0;
    /// The strength of the highlight across a panel's upper half.
    float gloss = 0;
    /// How far the shadow drops.
    float shadow = 0;
};

}  // namespace scrap
