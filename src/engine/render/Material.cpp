/*
 * Maps property names onto the fields of a material, for content as well as for code. Two lookups
 * turn a name into a pointer to member, and reading, writing and tweening by name all go through
 * them, so an unknown name fails alike in each. Vector and texture values have one name apiece,
 * checked where they are set. All tweens end in `TweenValue`, which animates the field in place.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(Material);

namespace {

[[noreturn]] void ThrowUnknown(std::string_view property) {
    throw DataError(fmt::format("a material has no such value: '{}'", property));
}

// Gives a pointer to member, not a value, so that one lookup serves reads, writes and tweens: for
// "_CuttoffSize", `this->*` yields `cutOutSize` itself, ready to be assigned or referred to. The
// match is exact, spelling included.
float Material::*FloatNamed(std::string_view property) {
    if (property == "_IsCutOffShader") return &Material::isCutOut;
    if (property == "_CuttoffSize") return &Material::cutOutSize;
    if (property == "_DissolveAmount") return &Material::dissolveAmount;
    ThrowUnknown(property);
}

Color Material::*ColorNamed(std::string_view property) {
    if (property == "_Color") return &Material::tint;
    if (property == "_Flash") return &Material::flash;
    if (property == "_Tint") return &Material::dissolveTint;
    ThrowUnknown(property);
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    FIELDS(tint, flash, renderQueue);
    fields.Add<&Material::isCutOut>("_IsCutOffShader");
    fields.Add<&Material::cutOutSize>("_CuttoffSize");
    fields.Add<&Material::cutOutPosition>("_CutoutPos");
    fields.Add<&Material::dissolveAmount>("_DissolveAmount");
    fields.Add<&Material::dissolveTint>("_Tint");
}

float Material::GetFloat(std::string_view property) const { return this->*FloatNamed(property); }

void Material::SetFloat(std::string_view property, float value) { this->*FloatNamed(property) = value; }

Color Material::GetColor(std::string_view property) const { return this->*ColorNamed(property); }

void Material::SetColor(std::string_view property, Color value) { this->*ColorNamed(property) = value; }

void Material::SetVector(std::string_view property, Vector4 value) {
    if (property != "_CutoutPos") ThrowUnknown(property);
    cutOutPosition = value;
}

void Material::SetTexture(std::string_view property, const Texture* value) {
    if (property != "_MainTex") ThrowUnknown(property);
    texture = value;
}

template <class T>
Tween Material::TweenValue(T& value, T end, float duration) {
    // Both lambdas refer to a field inside this material, so it must stay at its address while the
    // tween runs. The material is passed as the target because `KillTweens` finds its tweens by
    // it.
    return Tweens::To<T>(
        *this, [&value] { return value; }, [&value](T step) { value = step; }, end, duration);
}

Tween Material::TweenFloat(std::string_view property, float end, float duration) {
    return TweenValue(this->*FloatNamed(property), end, duration);
}

Tween Material::TweenColor(std::string_view property, Color end, float duration) {
    return TweenValue(this->*ColorNamed(property), end, duration);
}

Tween Material::TweenAlpha(float end, float duration) { return TweenValue(tint.a, end, duration); }

Tween Material::TweenFlashAlpha(float end, float duration) { return TweenValue(flash.a, end, duration); }

}  // namespace scrap
