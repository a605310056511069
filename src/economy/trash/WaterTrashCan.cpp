#include "economy/trash/WaterTrashCan.h"

#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "framework/panels/ProgressBar.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"

namespace scrap {

REGISTER_TYPE(WaterTrashCan);

void WaterTrashCan::Describe(Fields<WaterTrashCan>& fields) {
    fields.Base<TrashCan>();
    FIELDS(proggressBarShowArea, progressBar, proggressBarUseCount);
    INSPECT(damageCounter, isBroggressBarShowed);
}

void WaterTrashCan::Initialization() {
    progressBar->Setup(0, 0, static_cast<float>(proggressBarUseCount));
    proggressBarShowArea->OnObjectAdd.Subscribe(this, &WaterTrashCan::ShowArea_OnObjectAdd);
    proggressBarShowArea->OnObjectRemove.Subscribe(this, &WaterTrashCan::ShowArea_OnObjectRemove);
    TrashCan::Initialization();
}

void WaterTrashCan::Damagable_OnDamage(Object& owner, float damage) {
    damageCounter += damage;
    if (damageCounter > static_cast<float>(proggressBarUseCount)) {
        TrashCan::Damagable_OnDamage(owner, damage);
        damageCounter = 0;
    } else {
        HitPoints().CurHPCount += damage;
        // A hit can take no more than the points left, so the last of them fill the bar slowly; the can must not
        // refill meanwhile.
        PostponeRegeneration();
    }
    progressBar->UpdateValue(damageCounter);
    // Not on the death event: that also comes for a hit that is given back.
    if (IsEmpty()) SetBarShown(false);
}

void WaterTrashCan::ShowArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (marker.GetComponent<PlayerController>() && interactableObjectMarker->IsCanInteractable()) SetBarShown(true);
}

void WaterTrashCan::ShowArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (marker.GetComponent<PlayerController>()) SetBarShown(false);
}

void WaterTrashCan::SetBarShown(bool value) {
    if (isBroggressBarShowed == value) return;
    isBroggressBarShowed = value;
    if (value) {
        progressBar->Show();
    } else {
        progressBar->Hide();
    }
}

}  // namespace scrap
