#include "framework/panels/FadeUIController.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/registry/Singleton.h"

namespace scrap {

REGISTER_TYPE(FadeUIController);

void FadeUIController::Describe(Fields<FadeUIController>& fields) { FIELDS(fadeImage); }

void FadeUIController::OnCreate() { Singleton::AddSingleton<FadeUIController>(*this); }

void FadeUIController::FadeIn(float time) {
    fadeImage->SetInput(true);
    fadeImage->KillTweens();
    fadeImage->TweenAlpha(1, time);
}

void FadeUIController::FadeOut(float time) {
    fadeImage->KillTweens();
    fadeImage->TweenAlpha(0, time).OnComplete(this, [this] { fadeImage->SetInput(false); });
}

}  // namespace scrap
