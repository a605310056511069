/*
 * Drives a pooled label through its life: the Setup() overloads end in the plain one, which sets
 * the icon and the number and fades the label in, and Hide() fades it out and hands it to
 * ReturnToPool(). Each change of the number goes through ShowValue(), which keeps `value` and the
 * text in step.
 */
#include "economy/transfer/ResourceDropCounter.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/core/Format.h"
#include "engine/scene/Pool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scrap {

REGISTER_TYPE(ResourceDropCounter);

namespace {

constexpr float fadeTime = 0.5f;
constexpr float shakeTime = 0.5f;
constexpr float shakeAngle = 20;
constexpr float shakeScale = 0.2f;
constexpr float returnDelay = 0.1f;

}  // namespace

void ResourceDropCounter::Describe(Fields<ResourceDropCounter>& fields) {
    FIELDS(content, text, textFormat, resourceImage, isShakeEnabled);
    INSPECT(visualizeResourseType, value);
}

void ResourceDropCounter::Setup(ResourceType type, int startValue) {
    visualizeResourseType = type;
    resourceImage->SetSprite(IconOf(type));
    ShowValue(startValue);
    content->SetAlpha(0);
    content->TweenAlpha(1, fadeTime);
}

void ResourceDropCounter::Setup(ResourceType type, Vector3 position, int startValue) {
    Setup(type, startValue);
    // Starts one unit below the place, so that the tween has a way to rise.
    content->GetObject().SetPosition(position - Axis::up);
    content->GetObject().TweenPosition(position, fadeTime);
}

void ResourceDropCounter::Setup(ResourceType type, std::string format, int startValue) {
    // The format must be in place before Setup(), which already writes the first text with it.
    textFormat = std::move(format);
    Setup(type, startValue);
}

void ResourceDropCounter::Setup(ResourceType type, std::string format, Vector3 position, int startValue) {
    textFormat = std::move(format);
    Setup(type, position, startValue);
}

void ResourceDropCounter::UpdateValue(int newValue) {
    ShowValue(newValue);
    Object& number = text->GetObject();
    // Ends a shake that is still running, so that the next one starts from the rest pose and quick
    // updates don't leave the number tilted or scaled.
    number.CompleteTweens();
    if (!isShakeEnabled) return;
    number.ShakeRotation(shakeTime, Vector3(shakeAngle));
    number.ShakeScale(shakeTime, Vector3(shakeScale));
}

// Adds in double, because an int sum could overflow before it is converted.
void ResourceDropCounter::AddValue(int amount) { UpdateValue(TruncateToInt(static_cast<double>(value) + amount)); }

void ResourceDropCounter::Hide() {
    content->TweenAlpha(0, fadeTime).OnComplete(this, &ResourceDropCounter::ReturnToPool);
    content->GetObject().TweenPosition(content->Position() + Axis::up, fadeTime);
}

void ResourceDropCounter::ShowValue(int newValue) {
    value = newValue;
    text->SetText(Format(textFormat, value));
}

void ResourceDropCounter::ReturnToPool() {
    // The object is switched off at once and waits out `returnDelay` unseen.
    Pool::Despawn(GetObject(), returnDelay);
    GetObject().SetActive(false);
}

}  // namespace scrap
