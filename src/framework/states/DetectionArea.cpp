/*
 * Turns a zone's add and remove reports into a list without duplicates, and raises events only
 * when a report changes that list. Watch must come first, since SetZoneActive and Purge
 * dereference the zone it sets.
 */
#include "framework/states/DetectionArea.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Lists.h"

namespace scrap {

void DetectionArea::Watch(InteractableAreaHelper& watchedZone, Ref<InteractableObjectMarkerBase> ownMarker) {
    zone = watchedZone;
    ignored = ownMarker;
    zone->OnObjectAdd.Subscribe(this, &DetectionArea::Zone_OnObjectAdd);
    zone->OnObjectRemove.Subscribe(this, &DetectionArea::Zone_OnObjectRemove);
}

void DetectionArea::SetZoneActive(bool value) const {
    if (zone->isWork) zone->GetObject().SetActive(value);
}

void DetectionArea::Purge() {
    // Erases in place, so all holders of the shared list see the result. The null test comes first
    // because the area check dereferences the marker.
    std::erase_if(*markers, [this](const auto& marker) { return !marker || !zone->IsPointInArea(*marker); });
}

void DetectionArea::Zone_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (ignored == &marker || !AddUnique(*markers, &marker)) return;
    OnChanged();
    OnEnter(marker);
}

void DetectionArea::Zone_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    // A marker that was ignored or already purged is not listed, so its exit raises nothing.
    if (std::erase(*markers, &marker) == 0) return;
    OnChanged();
    OnExit(marker);
}

}  // namespace scrap
