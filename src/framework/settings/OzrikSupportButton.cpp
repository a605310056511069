/*
 * Start finds two canvas groups and wires the click; each Update then copies the parent's alpha.
 */
#include "framework/settings/OzrikSupportButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "service/ServiceClient.h"

namespace scrap {

REGISTER_TYPE(OzrikSupportButton);

void OzrikSupportButton::Start() {
    canvasGroup = GetObject().RequireComponent<CanvasGroup>();
    // The search starts at the parent, since one from this object would find its own group.
    parentGroupCanvas = GetObject().Parent()->GetComponentInParent<CanvasGroup>();
    // Otherwise the parent's alpha would count twice: 0.5 would show as 0.25.
    canvasGroup->SetIgnoreParents(true);
    GetObject().RequireComponent<Button>().OnClick.Subscribe(this, [] { Service().OpenSupportPage(); });
}

void OzrikSupportButton::Update() {
    canvasGroup->SetAlpha(parentGroupCanvas->Alpha());
    canvasGroup->SetInput(parentGroupCanvas->Alpha() == 1);
}

}  // namespace scrap
