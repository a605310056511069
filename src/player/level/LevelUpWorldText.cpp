/*
 * Types out a level text, punches its scale, then lets it rise, fade and destroy itself. Setup()
 * starts it all, and nothing else has to clean up.
 */
#include "player/level/LevelUpWorldText.h"

#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace scrap {
namespace {

constexpr float typingTime = 0.5f;
constexpr float punch = 0.5f;
constexpr float punchTime = 1;
constexpr float rise = 1;
constexpr float riseTime = 3;
constexpr float fadeDelay = 2;
constexpr float fadeTime = 1;

}  // namespace

REGISTER_TYPE(LevelUpWorldText);

void LevelUpWorldText::Describe(Fields<LevelUpWorldText>& fields) { FIELDS(content, levelText, levelTextFormat); }

void LevelUpWorldText::Setup(int level, const std::string& name) {
    levelText->SetText("");
    content->SetAlpha(1);
    levelText->TweenTyping(Format(levelTextFormat, level + 1, name), typingTime)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this] { levelText->GetObject().PunchScale(Vector3(punch), punchTime); });
    GetObject().TweenY(Position().y + rise, riseTime).SetDelay(typingTime);
    // The fade ends 3 seconds after the start and takes the object with it, before the rise, which
    // would run from 0.5 to 3.5 seconds, is complete.
    content->TweenAlpha(0, fadeTime).SetDelay(fadeDelay).OnComplete(&GetObject(), &Object::Destroy);
}

}  // namespace scrap
