/*
 * Merges several trigger colliders into one region, so that a visitor crossing between overlapping
 * parts is not reported as leaving. An enter lists the visitor and an exit strikes it off once it
 * touches no part. The list is kept up even while isWork is false.
 */
#include "economy/zones/CompositeInteractableArea.h"

#include "engine/core/Lists.h"

namespace scrap {

REGISTER_TYPE(CompositeInteractableArea);

void CompositeInteractableArea::Initialization() {
    // The list may already hold parts gathered by Validate, so adding them uniquely avoids
    // doubles.
    for (const auto& part : MakeTriggerVolume(Search::ActiveOnly)) AddUnique(regionColliders, part);
    HideMeshes();
}

void CompositeInteractableArea::OnTriggerEnter(Collider& other) {
    auto* marker = other.GetComponent<InteractableObjectMarkerBase>();
    if (!marker) return;
    RemoveDead(colliders);
    if (AddUnique(colliders, &other) && isWork) OnObjectAdd(*marker);
}

void CompositeInteractableArea::OnTriggerExit(Collider& other) {
    auto* marker = other.GetComponent<InteractableObjectMarkerBase>();
    if (!marker || StillTouches(other)) return;
    if (std::erase(colliders, &other) > 0 && isWork) OnObjectRemove(*marker);
}

bool CompositeInteractableArea::StillTouches(const Collider& visitor) const {
    const Shape shape = visitor.WorldShape();
    return std::ranges::any_of(regionColliders, [&](const Ref<Collider>& part) {
        return part && part->IsActiveAndEnabled() && Overlap(part->WorldShape(), shape);
    });
}

}  // namespace scrap
