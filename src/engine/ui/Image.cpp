/*
 * Draws a picture, whole or partly filled, either as a sprite or as a panel built from nested
 * contours. `Paint` picks the way: a sprite or a radial fill is cut by a polygon in the unit
 * square, while a straight fill of a panel shrinks its rectangle, so the rounded corners move with
 * it. In both ways the shadow comes first, then the outline, then the picture itself.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace scrap {
namespace {

constexpr Color shadowColor{0.08f, 0.06f, 0.16f, 0.35f};
constexpr float lipBrightness = 0.8f;
// How far `Shaded` goes towards the squared colour. A channel of 0.5 goes 0.6 of the way to 0.25,
// which is 0.35, and the brightness makes it 0.28.
constexpr float lipSaturation = 0.6f;

/// The part of the unit square that a hand sweeps, clockwise from the top, in `turns`.
std::vector<Vector2> Sector(float turns) {
    const auto edgeAt = [](float turn) {
        const Vector2 direction(std::sin(turn * 2 * pi), std::cos(turn * 2 * pi));
        // Dividing by the larger component pushes the point from the circle out to the square: an
        // eighth of a turn lands on (1, 1).
        return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vector2> fan{Vector2(0.5f), edgeAt(0)};
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Without the corners it has passed, the polygon would cut them off. Half a turn takes in
        // (1, 1) and (1, 0).
        if (corner < turns) fan.push_back(edgeAt(corner));
    }
    fan.push_back(edgeAt(turns));
    return fan;
}

/// Darker, and more saturated so that pale colours do not turn grey.
Color Shaded(Color color) { return WithAlpha(Lerp(color, color * color, lipSaturation) * lipBrightness, color.a); }

}  // namespace

REGISTER_TYPE(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    FIELDS(sprite, stretch, fill, fillMode, dissolve, radius, outline, outlineColor, gradient, lip, gloss, shadow);
    ACTIONS(SetFill, SetSprite);
}

Tween Image::TweenFill(float end, float duration) {
    return Tweens::To(
        *this, [this] { return fill; }, [this](float value) { SetFill(value); }, end, duration);
}

Area Image::FilledPart(Area area) const {
    const int axis = fillMode == FillMode::Vertical ? 1 : 0;
    // From 100 to 300 with a fill of 0.25, the end moves to 150.
    area.max[axis] = Lerp(area.min[axis], area.max[axis], fill);
    return area;
}

void Image::Paint(Painter& painter, const Area& area) {
    if (fill <= 0 || dissolve >= 1) return;
    if (sprite || fillMode == FillMode::Radial) {
        PaintSprite(painter, area);
    } else {
        PaintPanel(painter, FilledPart(area));
    }
}

void Image::PaintSprite(Painter& painter, const Area& area) const {
    const Area place = stretch ? area : area.Fitting(sprite.Region().size);
    const Vector2 top = FilledPart({Vector2(0), Vector2(1)}).max;
    const auto fan =
        fillMode == FillMode::Radial ? Sector(fill) : std::vector<Vector2>{{0, 0}, {top.x, 0}, top, {0, top.y}};
    if (shadow > 0) {
        painter.DrawSprite(sprite, place.Grown(outline).Moved({0, -shadow}), shadowColor * WithAlpha({}, Alpha()), fan,
                           dissolve);
    }
    if (outline > 0) {
        // The copies add up, so each must fade faster than the sprite.
        const Color rim = WithAlpha(outlineColor, outlineColor.a * std::pow(Alpha() * painter.Opacity(), 3.0f));
        for (Vector2 direction : Painter::OutlineDirections()) {
            painter.DrawSprite(sprite, place.Moved(direction * outline), rim, fan, dissolve);
        }
    }
    painter.DrawSprite(sprite, place, GetColor(), fan, dissolve);
}

void Image::PaintPanel(Painter& painter, const Area& area) const {
    const Color color = GetColor();
    // The outline fades later than the face: at an alpha of 0.3 it has 0.6 of its own, from 0.5 up
    // all of it.
    const Color rim = outlineColor * WithAlpha({}, color.a > 0 ? std::min(1.0f, color.a * 2) : 0);
    const float corner = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    // Colours change over one pixel, which smooths the curves. Square panels stay exact.
    const float soft = radius > 0 ? painter.Pixel() / 2 : 0;
    const Color lipColor = Shaded(color);
    std::vector<Contour> contours;
    const auto add = [&](const Area& edge, float inset, Color top, Color bottom) {
        contours.push_back({edge.Grown(-inset), corner - inset, top, bottom});
    };

    Color outside = WithAlpha(outline > 0 ? rim : color, 0);
    if (shadow > 0) {
        add(area.Moved({0, -shadow}), -shadow, WithAlpha(shadowColor, 0), WithAlpha(shadowColor, 0));
        outside = shadowColor * WithAlpha({}, color.a);
    }
    // With a shadow this edge is clear at the top and dark at the bottom, so the shadow shows
    // below the panel.
    add(area, -soft, WithAlpha(outside, 0), outside);
    if (outline > 0) {
        add(area, soft, rim, rim);
        // An outline thinner than a pixel must not put this contour outside the one before.
        add(area, std::max(soft, outline - soft), rim, rim);
    }
    const Area face = area.Inset({0, 0, 0, lip});
    const Color faceTop = Lerp(color, WithAlpha(Colors::white, color.a), gradient);
    if (lip > 0) {
        add(area, outline + soft, lipColor, lipColor);
        // One pixel below the face the lip's colour still holds, so the change to the face's
        // colour takes just that pixel.
        add(face.Inset({0, 0, 0, -2 * soft}), outline + soft, lipColor, lipColor);
    }
    add(face, outline + soft, faceTop, color);
    painter.FillContours(contours);

    const float glossInset = outline + std::min(3.0f, face.Size().y / 8);
    // In a narrower face the inset would turn the rectangle inside out.
    if (gloss <= 0 || face.Size().x <= 2 * glossInset) return;
    // For a face 40 high without an outline the inset is 3: the bottom rises by 17 here, and the
    // inset brings it to 20, the middle.
    const Area upperHalf = face.Inset({0, 0, 0, face.Size().y / 2 - glossInset});
    const Color shine = WithAlpha(Colors::white, gloss * color.a);
    contours.clear();
    add(upperHalf, glossInset - soft, WithAlpha(shine, 0), WithAlpha(shine, 0));
    add(upperHalf, glossInset + soft, shine, WithAlpha(shine, shine.a / 4));
    painter.FillContours(contours);
}

}  // namespace scrap
