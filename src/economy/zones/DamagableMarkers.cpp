/*
 * Links markers to the hit points and look points of their objects. Validate fills empty
 * references from the object and its children and keeps those already set; Initialization then
 * passes the band and hit points on, so damagable must be set by that time.
 */
#include "economy/zones/DamagableMarkers.h"

#include "economy/zones/LookPointController.h"
#include "player/health/Damagable.h"

namespace scrap {

REGISTER_TYPE(DamagableInteractableObjectMarker);
REGISTER_TYPE(CharacterInteractableObjectMarker);
REGISTER_TYPE(ItemInteractableObjectMarker);
REGISTER_TYPE(WaterItemInteractableObjectMarker);

void DamagableInteractableObjectMarker::Describe(Fields<DamagableInteractableObjectMarker>& fields) {
    fields.Base<InteractableObjectMarkerBase>();
    FIELDS(lookPointController, damagable, bandType);
}

void DamagableInteractableObjectMarker::Validate() {
    if (!damagable) damagable = GetObject().GetComponentInChildren<Damagable>();
    if (!lookPointController) lookPointController = GetObject().GetComponentInChildren<LookPointController>();
}

void DamagableInteractableObjectMarker::Initialization(BandType band, float hp, float maxDamagePerAttack) {
    damagable->Initialization(this, band, hp, hp, maxDamagePerAttack, nullptr);
    bandType = band;
}

void CharacterInteractableObjectMarker::Initialization(BandType band, ForceCallback onAddForce) {
    // Picks the inherited overload with its defaults: 10 hit points and no limit per attack.
    Initialization(band);
    OnAddForceAction = std::move(onAddForce);
}

}  // namespace scrap
