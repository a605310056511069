#include "characters/speech/DialogBable.h"

#include "engine/ui/Text.h"

namespace scrap {

REGISTER_TYPE(DialogBable);

namespace {

constexpr float popTime = 0.3f;
constexpr float lineTime = 2.5f;
constexpr float vanishingScale = 0.5f;
const Vector3 foldedScale{1, 0.1f, 1};

}  // namespace

void DialogBable::Describe(Fields<DialogBable>& fields) {
    FIELDS(content, dialogText);
    INSPECT(dialogsList, isOpenNow);
}

// Earlier than any start hook, so that a line spoken while the location loads is not wiped.
void DialogBable::OnEnable() {
    content->SetLocalScale(0);
    content->SetActive(false);
    HideAnimation();
}

void DialogBable::AddDialog(std::string text) {
    dialogsList.push_back(std::move(text));
    if (!isOpenNow) Open();
}

void DialogBable::ClearDialogList() {
    dialogsList.clear();
    isOpenNow = false;
}

void DialogBable::SetText(const std::string& text, float /*time*/) {
    Tweens::Kill(*dialogText);
    dialogText->SetText(text);
}

void DialogBable::Open() {
    isOpenNow = true;
    // Left running, it could take the new line off the queue unseen.
    dialogRoutine.Stop();
    // The bubble takes the size of its text, so it needs that before it pops up.
    SetText(dialogsList.front());
    content->KillTweens();
    content->SetActive(true);
    content->TweenScale(foldedScale, popTime).SetEase(Ease::OutBounce).OnComplete(this, &DialogBable::Unfold);
}

void DialogBable::Unfold() {
    content->TweenScale(1, popTime).SetEase(Ease::OutBack).OnComplete(this, &DialogBable::StartLines);
}

void DialogBable::StartLines() { dialogRoutine = StartRoutine(ShowLines()); }

Routine DialogBable::ShowLines() {
    while (!dialogsList.empty()) {
        SetText(dialogsList.front());
        co_await Seconds(lineTime);
        if (!dialogsList.empty()) dialogsList.erase(dialogsList.begin());
    }
    OnDialogEnd();
    HideAnimation();
}

void DialogBable::HideAnimation() {
    ClearDialogList();
    content->KillTweens();
    Tweens::Kill(*dialogText);
    content->TweenScale(vanishingScale, popTime).SetEase(Ease::InBack).OnComplete(this, &DialogBable::FinishHiding);
}

void DialogBable::FinishHiding() {
    dialogText->SetText({});
    content->SetActive(false);
    isOpenNow = false;
}

}  // namespace scrap
