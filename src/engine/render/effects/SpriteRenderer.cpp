/*
 * Draws one sprite as a single quad, tinted by its own color and its material. `WorldPointAt`
 * turns a point of the sprite into a world position for the chosen facing; `Draw` takes the quad
 * from it, and so do the bounds unless the sprite turns to the camera. `Draw` reads the fields
 * afresh, so a tween only has to write them.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/effects/Quads.h"

namespace scrap {

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>();
    FIELDS(sprite, color, size, facing, pivot, additive, onTop);
}

Tween SpriteRenderer::TweenColor(Color end, float duration) {
    return Tweens::To<Color>(
        *this, [this] { return color; }, [this](Color value) { color = value; }, end, duration);
}

// Writes the same alpha as `TweenColor`, so the two compete when they run together.
Tween SpriteRenderer::TweenAlpha(float end, float duration) {
    return Tweens::To<float>(
        *this, [this] { return color.a; }, [this](float value) { color.a = value; }, end, duration);
}

Bounds SpriteRenderer::WorldBounds() const {
    // The viewer is not known here, so the box must hold for every turn about the pivot. With the
    // pivot inside the sprite no corner is farther away than the diagonal: a size of 3 by 4 gives
    // 5, times the scale.
    if (facing == SpriteFacing::Camera) {
        return Quads::Grown({Position(), Position()},
                            glm::length(size) * Quads::LargestScale(GetObject().WorldMatrix()));
    }
    Bounds bounds;
    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        bounds.Add(WorldPointAt(corner, noRotation));
    }
    return bounds;
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Material& material = GetMaterial();
    const Color shown = color * material.tint;
    if (shown.a <= 0) return;

    DrawStyle style = Quads::StyleOf(sprite, additive, onTop);
    if (material.texture) style.texture = material.texture;
    // Dissolving replaces the draw mode, so an additive sprite keeps its mode and does not
    // dissolve.
    if (material.dissolveAmount > 0 && !additive) {
        style.mode = DrawMode::Dissolve;
        style.dissolveAmount = material.dissolveAmount;
        style.dissolveTint = material.dissolveTint;
    }
    const Quaternion view = context.GetCamera().GetObject().Rotation();
    const Vector3 center = WorldPointAt({0.5f, 0.5f}, view);
    const Vector3 right = WorldPointAt({1, 0.5f}, view) - center;
    const Vector3 up = WorldPointAt({0.5f, 1}, view) - center;
    context.List().AddQuad(style, Quads::Centered(sprite, center, right, up, shown));
}

Vector3 SpriteRenderer::WorldPointAt(Vector2 point, Quaternion view) const {
    const Object& object = GetObject();
    // The pivot lands on the object's origin. With a size of (2, 1) and a centred pivot, the point
    // (1, 0.5) becomes (1, 0).
    const Vector2 local = (point - pivot) * size;
    switch (facing) {
        case SpriteFacing::Ground:
            return object.TransformPoint({local.x, 0, local.y});
        case SpriteFacing::Camera:
            return Position() + view * (Vector3(local, 0) * object.WorldScale());
        default:
            return object.TransformPoint(Vector3(local, 0));
    }
}

}  // namespace scrap
