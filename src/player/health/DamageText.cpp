/*
 * Pops up a rounded damage number, lets it rise and shrinks it away. Setup() starts the scale,
 * fade and rise together, and the end of the rise calls Vanish(), which hands the object back to
 * the pool after its own fade.
 */
#include "player/health/DamageText.h"

#include "engine/core/Format.h"
#include "engine/scene/Pool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace scrap {
namespace {

constexpr float phaseTime = 0.5f;
constexpr float fadeInTime = 0.3f;
constexpr float rise = 0.3f;

}  // namespace

REGISTER_TYPE(DamageText);

void DamageText::Describe(Fields<DamageText>& fields) { FIELDS(content, damagetext, damagetextFormat); }

void DamageText::Setup(float damage) {
    damagetext->SetText(Format(damagetextFormat, RoundToInt(damage)));
    // Reset first, so that a reused object starts the same way as a new one.
    content->GetObject().SetLocalScale(0);
    content->SetAlpha(0);

    content->GetObject().TweenScale(1, phaseTime).SetEase(Ease::OutBack);
    content->TweenAlpha(1, fadeInTime).SetEase(Ease::OutBack);
    GetObject().TweenY(Position().y + rise, phaseTime).OnComplete(this, &DamageText::Vanish);
}

void DamageText::Vanish() {
    content->GetObject().TweenScale(0, phaseTime).SetEase(Ease::OutBack);
    content->TweenAlpha(0, phaseTime).SetEase(Ease::OutBack).OnComplete(this, [this] { Pool::Despawn(GetObject()); });
}

}  // namespace scrap
