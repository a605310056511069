/*
 * Drives one canvas group with FadePanel and registers as a singleton on creation; input goes on
 * before the cover appears and off only once it is gone.
 */
#include "framework/panels/FadeUIController.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/panels/PanelFade.h"
#include "framework/registry/Singleton.h"

namespace scrap {

REGISTER_TYPE(FadeUIController);

void FadeUIController::Describe(Fields<FadeUIController>& fields) { FIELDS(fadeImage); }

void FadeUIController::OnCreate() { Singleton::AddSingleton<FadeUIController>(*this); }

void FadeUIController::FadeIn(float time) {
    fadeImage->SetInput(true);
    FadePanel(*fadeImage, 1, time);
}

void FadeUIController::FadeOut(float time) {
    // A FadeIn during this fade stops it along with its callback, so the input stays on.
    FadePanel(*fadeImage, 0, time).OnComplete(this, [this] { fadeImage->SetInput(false); });
}

}  // namespace scrap
