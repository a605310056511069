/*
 * Animates a marker made of a picture and a caption, through tweens of scale and alpha. The scale
 * read on creation is the full size to which both parts later grow, and the marker starts out
 * hidden at scale 0.
 */
#include "regions/map/BossMarker.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace scrap {
namespace {

constexpr float showTime = 0.5f;
constexpr float prepareTime = 0.3f;
constexpr float captureTime = 1;
constexpr float captureGrowth = 2;
constexpr float spriteFadeTime = 2;
constexpr float shakeStrength = 0.01f;
constexpr int shakeVibrato = 20;

}  // namespace

REGISTER_TYPE(BossMarker);

void BossMarker::Describe(Fields<BossMarker>& fields) { FIELDS(sprite, text); }

void BossMarker::OnCreate() {
    // Read before `Hide` sets the scale to 0, or `Grow` would have 0 as its target.
    startSpriteScale = sprite->GetObject().LocalScale().x;
    Hide();
}

void BossMarker::Show() {
    text->GetObject().SetActive(true);
    Grow(showTime);
    sprite->SetAlpha(1);
}

void BossMarker::Hide() {
    for (Object* part : {&sprite->GetObject(), &text->GetObject()}) {
        // Completing a tween puts its end value in place, so this has to come before the scale is
        // set to 0.
        part->CompleteTweens();
        part->SetLocalScale(0);
    }
}

void BossMarker::PrepareToCapture() { Grow(prepareTime); }

void BossMarker::Capture(const Curve& curve) {
    Object& picture = sprite->GetObject();
    // The target is relative to the present scale: a picture at 0.5 swells to 1, while one at 0
    // stays unseen.
    picture.TweenScale(picture.LocalScale() * captureGrowth, captureTime).SetEase(curve);
    sprite->TweenAlpha(0, spriteFadeTime).SetEase(Ease::OutQuint);
    picture.ShakePosition(captureTime, Vector3(shakeStrength), shakeVibrato);
    text->TweenAlpha(0, captureTime);
}

void BossMarker::Grow(float time) {
    sprite->GetObject().TweenScale(startSpriteScale, time).SetEase(Ease::OutBack);
    text->GetObject().TweenScale(startSpriteScale, time).SetEase(Ease::OutBack);
}

}  // namespace scrap
