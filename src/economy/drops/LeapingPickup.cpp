/*
 * Moves a pickup through its life: an arc to the landing point, a wait for the player, then a leap
 * overhead and a spin down into the player. The area's add event starts the collection, and the
 * tweens' completion callbacks lead from one stage to the next.
 */
#include "economy/drops/LeapingPickup.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "economy/zones/ObjectTags.h"
#include "player/character/PlayerController.h"

namespace scrap {

namespace {

constexpr float throwTime = 1;
constexpr float arcHeight = 2;
constexpr float leapTime = 1;
constexpr float leapHeight = 3;
constexpr float chestHeight = 1;
constexpr float spinSpeed = 1080;
constexpr float sinkTime = 0.5f;
constexpr float shrinkDelay = 0.2f;

}  // namespace

void LeapingPickup::Describe(Fields<LeapingPickup>& fields) {
    FIELDS(interactableArea, glowParticles, destroyParticles);
}

void LeapingPickup::Validate() {
    const auto* tag = GetObject().GetComponentInChildren<ModelMarker>();
    if (!tag) throw DataError("a pickup needs a child with a ModelMarker");
    model = tag->GetObject();
}

void LeapingPickup::IsCanCollect(bool value) { interactableArea->GetObject().SetActive(value); }

void LeapingPickup::FlyTo(Vector3 origin, Vector3 landingPoint) {
    // Between two points at height 0 the middle of the arc lies at (0 + 1 + 0) / 2 + 2 = 2.5.
    const Vector3 midpoint = (origin + Axis::up + landingPoint) / 2.0f + Axis::up * arcHeight;
    GetObject().TweenPath({midpoint, landingPoint}, throwTime).OnComplete(this, [this] { IsCanCollect(true); });
}

void LeapingPickup::AwaitPlayer(Vector3 modelCenter) {
    glowParticles->SetPosition(modelCenter);
    interactableArea->OnObjectAdd.Subscribe(this, &LeapingPickup::InteractableArea_OnObjectAdd);
    interactableArea->OnObjectRemove.Subscribe(this, &LeapingPickup::InteractableArea_OnObjectRemove);
}

void LeapingPickup::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // Other markers enter the area too, and a second add while the player is inside must not start
    // the collection again.
    if (!marker.GetComponent<PlayerController>() || isPlayerInArea) return;
    isPlayerInArea = true;
    CollectAnimation();
}

void LeapingPickup::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (marker.GetComponent<PlayerController>()) isPlayerInArea = false;
}

void LeapingPickup::CollectAnimation() {
    Object& pickup = GetObject();
    // Parenting comes first, because the path below is in local coordinates: it starts from the
    // position relative to the player and follows the player's movement.
    pickup.SetParent(&player->GetObject());
    interactableArea->isWork = false;
    pickup.KillTweens();
    // The subclass hook runs before the animation, so whatever it credits does not hang on the
    // leap being finished.
    OnCollectStart();

    const Vector3 overhead = Axis::up * leapHeight;
    const Vector3 midpoint = (pickup.LocalPosition() + Axis::up * chestHeight) / 2.0f + overhead;
    pickup.TweenLocalPath({midpoint, overhead}, leapTime).OnComplete(this, &LeapingPickup::SpinIntoPlayer);
}

void LeapingPickup::SpinIntoPlayer() {
    Object& pickup = GetObject();
    // At 1080 a second one step of 180 takes a sixth of a second, so the pickup makes three steps
    // while it sinks.
    pickup.TweenSpin({0, 180, 0}, spinSpeed).SetSpeedBased().SetEase(Ease::Linear).SetLoops(endless, Loop::Incremental);
    pickup.TweenLocalY(chestHeight, sinkTime).SetEase(Ease::InBack).OnComplete(this, &LeapingPickup::OnReachPlayer);
    // The shrinking ends at 0.2 + 0.5 = 0.7 seconds, after OnReachPlayer at 0.5, so the object
    // still exists when that is called.
    pickup.TweenScale(0, sinkTime).SetDelay(shrinkDelay).OnComplete(&pickup, &Object::Destroy);
}

}  // namespace scrap
