/*
 * Opens two doors once both cables are active. Each cable lights its own lamps, sets its flag and
 * then runs the shared CheckToOpenDoor, so the cables may come in either order. Until then the
 * area in front plays the no-power particles while the player is in it, and the trigger that loads
 * the next location is shrunk to nothing.
 */
#include "world/devices/SupermarketOpenHelper.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/render/effects/ParticleSystem.h"
#include "player/character/PlayerController.h"
#include "world/triggers/LocationLoadTrigger.h"

namespace scrap {

namespace {

constexpr float openTime = 0.5f;

void Light(const std::vector<SupermarketOpenHelper::LampData>& lamps) {
    for (const auto& lamp : lamps) {
        lamp.disableLamp->SetActive(false);
        lamp.enableLamp->SetActive(true);
        lamp.enableParticles->Play();
    }
}

/// In the door's own space, so that it ends right even if the building is hidden or dropping into place.
void Slide(Object& door, const Object& target) {
    // Local positions can be compared only under the same parent; otherwise the door has to aim at
    // the target's world position.
    const bool areSiblings = door.Parent() == target.Parent();
    const Tween slide = areSiblings ? door.TweenLocalPosition(target.LocalPosition(), openTime)
                                    : door.TweenPosition(target.Position(), openTime);
    slide.SetEase(Ease::OutBounce);
}

}  // namespace

REGISTER_TYPE(SupermarketOpenHelper);

void SupermarketOpenHelper::LampData::Describe(Fields<LampData>& fields) {
    FIELDS(disableLamp, enableLamp, enableParticles);
}

void SupermarketOpenHelper::Describe(Fields<SupermarketOpenHelper>& fields) {
    FIELDS(blueLamps, redLamps, noPowerParticle, leftDoor, rightDoor, leftDoorOpentarget, rightDoorOpentarget,
           noActivateArea, locationLoadTrigger);
    INSPECT(redCableActive, blueCableActive);
    ACTIONS(ActivateRedCabel, ActivateBlueCabel);
}

void SupermarketOpenHelper::OnCreate() {
    // Scale 0 keeps the trigger out of the way from the start; CheckToOpenDoor grows it back to 1.
    locationLoadTrigger->GetObject().SetLocalScale(0);
    noActivateArea->OnObjectAdd.Subscribe(this, &SupermarketOpenHelper::NoActivateArea_OnObjectAdd);
    noActivateArea->OnObjectRemove.Subscribe(this, &SupermarketOpenHelper::NoActivateArea_OnObjectRemove);
}

void SupermarketOpenHelper::NoActivateArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) noPowerParticle->Play();
}

void SupermarketOpenHelper::NoActivateArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) noPowerParticle->Stop();
}

void SupermarketOpenHelper::ActivateRedCabel() {
    Light(redLamps);
    // Set before the check, which would otherwise miss the cable that has just come on.
    redCableActive = true;
    CheckToOpenDoor();
}

void SupermarketOpenHelper::ActivateBlueCabel() {
    Light(blueLamps);
    blueCableActive = true;
    CheckToOpenDoor();
}

void SupermarketOpenHelper::CheckToOpenDoor() {
    // With red first, the blue flag is still false and this returns; the later blue call finds
    // both set and goes on.
    if (!redCableActive || !blueCableActive) return;
    Slide(*leftDoor, *leftDoorOpentarget);
    Slide(*rightDoor, *rightDoorOpentarget);
    noActivateArea->isWork = false;
    noActivateArea->GetObject().TweenScale(0, openTime).SetEase(Ease::InBack);
    locationLoadTrigger->GetObject().TweenScale(1, openTime).SetEase(Ease::OutBounce);
    // The player may be standing in the area when the second cable comes on, with the particles
    // still playing.
    noPowerParticle->Stop();
}

}  // namespace scrap
