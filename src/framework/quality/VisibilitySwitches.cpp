/*
 * Ties scene parts to what the cameras see. On creation both components subscribe to the
 * visibility events of a renderer. One follows both directions and switches its four lists
 * together, the other passes on only the coming into view.
 */
#include "framework/quality/VisibilitySwitches.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"

namespace scrap {

REGISTER_TYPE(NotVisisbleComponentsDisabler);
REGISTER_TYPE(BecomeVisibleChecker);

void NotVisisbleComponentsDisabler::Describe(Fields<NotVisisbleComponentsDisabler>& fields) {
    FIELDS(checkMeshRenderer, controllComponents, controllRenderers, controllObjects, controllParticles);
}

void NotVisisbleComponentsDisabler::OnCreate() {
    checkMeshRenderer->ClearMaterials();
    checkMeshRenderer->OnBecameVisible().Subscribe(this, [this] { SwitchAll(true); });
    checkMeshRenderer->OnBecameInvisible().Subscribe(this, [this] { SwitchAll(false); });
    // Begins in the off state, so that what is listed waits for the first event of coming into
    // view.
    SwitchAll(false);
}

void NotVisisbleComponentsDisabler::SwitchAll(bool isOn) const {
    for (const auto& component : controllComponents) component->SetEnabled(isOn);
    for (const auto& renderer : controllRenderers) renderer->SetEnabled(isOn);
    for (const auto& object : controllObjects) object->SetActive(isOn);
    for (const auto& particles : controllParticles) isOn ? particles->Play() : particles->Stop();
}

void BecomeVisibleChecker::Describe(Fields<BecomeVisibleChecker>& fields) { FIELDS(OnBecomeVisible); }

void BecomeVisibleChecker::OnCreate() {
    // The object must carry a renderer of its own, since it is looked up here and not authored as
    // a field.
    GetObject().RequireComponent<Renderer>().OnBecameVisible().Subscribe(this, [this] { OnBecomeVisible.Invoke(); });
}

}  // namespace scrap
