/*
 * Draws one resource's icon and amount, and scales the row in or out as the amount crosses 0.
 * UpdateCount leads through CheckToShow to Show or Hide, and `isShowed` keeps repeated calls from
 * restarting the animation. The panel steers this through IsCanShow, which blocks Show but does
 * not hide a row by itself.
 */
#include "economy/inventory/FastResourceUIPart.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"

namespace scrap {

REGISTER_TYPE(FastResourceUIPart);

namespace {

constexpr float animationTime = 0.5f;

}  // namespace

void FastResourceUIPart::Describe(Fields<FastResourceUIPart>& fields) {
    FIELDS(resourceImage, countText, countTextFormat);
    INSPECT(isShowed, IsCanShow);
}

void FastResourceUIPart::Setup(ResourceType type, int count) {
    resourceImage->SetSprite(IconOf(type));
    // On a new row IsCanShow is still false here, so the text is filled in without the row popping
    // in.
    UpdateCount(count);
    IsCanShow = true;
}

void FastResourceUIPart::UpdateCount(int value) {
    Object& number = countText->GetObject();
    // Finishes a shake still running, so that the next one starts from the number's resting place.
    number.CompleteTweens();
    countText->KillTweens();
    countText->SetText(Format(countTextFormat, SimpleTypeExtentions::FormatIntToBigNumber(value)));
    number.ShakePosition(animationTime, Vector3(1));
    CheckToShow(value);
}

void FastResourceUIPart::CheckToShow(int value) {
    if (value > 0) {
        Show();
    } else {
        Hide();
    }
}

void FastResourceUIPart::Show() {
    if (!IsCanShow || isShowed) return;
    isShowed = true;
    ScaleTo(1, Ease::OutBack);
}

void FastResourceUIPart::Hide() {
    if (!isShowed) return;
    isShowed = false;
    ScaleTo(0, Ease::InBack);
}

void FastResourceUIPart::ScaleTo(float end, Ease ease) {
    Object& row = GetObject();
    // Lets a row turn back halfway: the new tween starts from the present scale.
    row.KillTweens();
    // The layout does not notice scales, and the neighbours have to slide along.
    row.TweenScale(end, animationTime).SetEase(ease).OnUpdate(&Rect::Of(*row.Parent()), &Rect::RebuildLayout);
}

}  // namespace scrap
