#pragma once

#include <string_view>

#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "engine/tween/Tween.h"

namespace scrap {

class Texture;

/// How a renderer's colours are changed in drawing. Every renderer has its own; one that is a data asset
/// can be shared. It is a tween target of its own.
class Material : public Asset {
public:
    static constexpr int defaultQueue = 3000;

    static void Describe(Fields<Material>& fields);

    /// Multiplies all colours; an alpha below 1 makes the renderer see-through. "_Color".
    Color tint;
    /// Laid over the renderer by its alpha: the hit flash. "_Flash".
    Color flash{1, 1, 1, 0};
    /// Among see-through things a higher queue is drawn later.
    int renderQueue = defaultQueue;

    /// Whether a round hole can be cut into a mesh. "_IsCutOffShader".
    float isCutOut = 0;
    /// The hole's diameter as a part of the screen's height; 0 is none. "_CuttoffSize".
    float cutOutSize = 0;
    /// The hole's centre in the viewport; only what is nearer than z is cut. "_CutoutPos".
    Vector4 cutOutPosition{0};

    /// For sprites: `dissolveTint` ("_Tint") multiplies a ragged part that grows from nothing at an
    /// amount of 0 to the whole at 1. "_DissolveAmount".
    float dissolveAmount = 0;
    Color dissolveTint;
    /// For sprites: replaces the sprite's texture when set. "_MainTex".
    const Texture* texture = nullptr;

    // The values by the names given above. An unknown name throws `DataError`.

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    void SetVector(std::string_view property, Vector4 value);
    void SetTexture(std::string_view property, const Texture* value);
    Tween TweenFloat(std::string_view property, float end, float duration);
    Tween TweenColor(std::string_view property, Color end, float duration);

    Tween TweenAlpha(float end, float duration);
    Tween TweenFlashAlpha(float end, float duration);
    void KillTweens() { Tweens::Kill(*this); }

    bool HasHole() const { return isCutOut != 0 && cutOutSize > 0; }

private:
    template <class T>
    Tween TweenValue(T& value, T end, float duration);
};

}  // namespace scrap
