#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace scrap {

/// A sprite stands in its object's XY plane and is read from -Z, lies in the XZ plane with its top
/// towards +Z, or turns to the camera.
NAMED_ENUM(SpriteFacing, Plane, Ground, Camera);

/// An unlit sprite in the world. It is the target of its own tweens, apart from its object and its material.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    SpriteFacing Facing() const { return facing; }
    void SetAlpha(float value) { color.a = value; }

    Tween TweenColor(Color end, float duration);
    Tween TweenAlpha(float end, float duration);
    void KillTweens() { Tweens::Kill(*this); }
    void CompleteTweens() { Tweens::Complete(*this); }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) override;

    /// In metres, before the object's scale.
    Vector2 size{1};
    Vector2 pivot{0.5f};

private:
    /// A point of the sprite, from (0, 0) at its bottom left to (1, 1), for a viewer turned by `view`.
    Vector3 WorldPointAt(Vector2 point, Quaternion view) const;

    /// Without one it is a plain rectangle.
    Sprite sprite;
    Color color;
    SpriteFacing facing = SpriteFacing::Plane;
    bool additive = false;
    /// Whether it shows through solid things.
    bool onTop = false;
};

}  // namespace scrap
