/*
 * Plays the whole life of a note in one routine: fade in and rise, a pause for reading, then each
 * character in turn changes colour, lifts and fades. The steps for one character are chained by
 * tween completion, while the routine only spaces their starts. The last character's fade destroys
 * the object.
 */
#include "framework/ads/NoInternetUIPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace scrap {
namespace {

constexpr float fadeTime = 0.5f;
// Far more than a note can cover: at 150 a second it would take about 67 seconds, so the note is
// still rising when it goes.
constexpr float riseDistance = 9999;
constexpr float riseSpeed = 150;
constexpr float readingTime = 1;
constexpr float characterInterval = 0.2f;
constexpr float characterLift = 20;

}  // namespace

REGISTER_TYPE(NoInternetUIPrefab);

void NoInternetUIPrefab::Describe(Fields<NoInternetUIPrefab>& fields) {
    FIELDS(content, noInternetText, onCharFadeColor);
}

// Hidden from the start, so that the fade in `Animate` has something to do.
void NoInternetUIPrefab::OnCreate() { content->SetAlpha(0); }

/// Its routine has ended, so nothing else would remove it.
void NoInternetUIPrefab::OnDisable() { GetObject().Destroy(); }

void NoInternetUIPrefab::Show() { StartRoutine(Animate()); }

Routine NoInternetUIPrefab::Animate() {
    content->TweenAlpha(1, fadeTime);
    GetObject()
        .TweenLocalY(GetObject().LocalPosition().y + riseDistance, riseSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    co_await Seconds(readingTime);
    for (int character = 0; character < noInternetText->CharacterCount(); ++character) {
        noInternetText->TweenCharacterColor(character, onCharFadeColor, fadeTime).OnComplete(this, [this, character] {
            Dissolve(character);
        });
        // Shorter than a fade, so neighbouring characters overlap in their changes.
        co_await Seconds(characterInterval);
    }
}

void NoInternetUIPrefab::Dissolve(int character) {
    noInternetText->TweenCharacterOffset(character, {0, characterLift}, fadeTime);
    const Tween fade = noInternetText->TweenCharacterAlpha(character, 0, fadeTime);
    if (character == noInternetText->CharacterCount() - 1) fade.OnComplete(&GetObject(), &Object::Destroy);
}

}  // namespace scrap
