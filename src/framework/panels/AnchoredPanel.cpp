#include "framework/panels/AnchoredPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "framework/panels/PanelFade.h"

namespace scrap {

void AnchoredPanel::Describe(Fields<AnchoredPanel>& fields) { FIELDS(canvasGroup, buttonContent); }

void AnchoredPanel::Validate() {
    if (!canvasGroup) canvasGroup = GetObject().RequireComponent<CanvasGroup>();
    if (!buttonContent) buttonContent = canvasGroup->GetObject();
}

void AnchoredPanel::ShowAt(Ref<Object> anchor, float fadeTime) {
    uiPosition = anchor;
    FadePanelIn(*canvasGroup, fadeTime);
    ControllUIPosition();
}

void AnchoredPanel::ControllUIPosition() { Rect::Of(*buttonContent).Follow(uiPosition); }

void AnchoredPanel::Hide(float fadeTime) {
    // It fades where it stands: following an anchor that leaves the screen, it would be held on the edge, on top of
    // any other panel going the same way.
    Rect::Of(*buttonContent).StopFollowing();
    FadePanelOut(*canvasGroup, fadeTime);
}

}  // namespace scrap
