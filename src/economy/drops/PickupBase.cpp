#include "economy/drops/PickupBase.h"

#include "economy/transfer/ResourceDropCounter.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "economy/zones/ObjectTags.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "player/character/PlayerController.h"

namespace scrap {

namespace {

constexpr float leapTime = 1;
constexpr float leapHeight = 3;
constexpr float chestHeight = 1;
constexpr float spinSpeed = 1080;
constexpr float sinkTime = 0.5f;
constexpr float shrinkDelay = 0.2f;

}  // namespace

void PickupBase::Describe(Fields<PickupBase>& fields) {
    FIELDS(dropResource, dropResourceCount, interactableArea, resourceDropCounter, glowParticles, destroyParticles);
}

void PickupBase::Validate() {
    const auto* tag = GetObject().GetComponentInChildren<ModelMarker>();
    if (!tag) throw DataError("a pickup needs a child with a ModelMarker");
    model = tag->GetObject();
}

void PickupBase::SetIsCanCollect(bool value) { interactableArea->GetObject().SetActive(value); }

void PickupBase::AwaitPlayer(const Object& shownModel) {
    glowParticles->SetPosition(shownModel.Position());
    interactableArea->OnObjectAdd.Subscribe(this, &PickupBase::InteractableArea_OnObjectAdd);
    interactableArea->OnObjectRemove.Subscribe(this, &PickupBase::InteractableArea_OnObjectRemove);
}

void PickupBase::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!marker.GetComponent<PlayerController>() || isPlayerInArea) return;
    isPlayerInArea = true;
    CollectAnimation();
}

void PickupBase::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (marker.GetComponent<PlayerController>()) isPlayerInArea = false;
}

void PickupBase::CollectAnimation() {
    Object& pickup = GetObject();
    pickup.SetParent(&player->GetObject());
    interactableArea->isWork = false;
    pickup.KillTweens();
    OnCollectStart();

    const Vector3 overhead = Axis::up * leapHeight;
    const Vector3 midpoint = (pickup.LocalPosition() + Axis::up * chestHeight) / 2.0f + overhead;
    pickup.TweenLocalPath({midpoint, overhead}, leapTime).OnComplete(this, &PickupBase::SpinIntoPlayer);
}

void PickupBase::SpinIntoPlayer() {
    Object& pickup = GetObject();
    pickup.TweenSpin({0, 180, 0}, spinSpeed).SetSpeedBased().SetEase(Ease::Linear).SetLoops(endless, Loop::Incremental);
    pickup.TweenLocalY(chestHeight, sinkTime).SetEase(Ease::InBack).OnComplete(this, &PickupBase::ShowGain);
    pickup.TweenScale(0, sinkTime).SetDelay(shrinkDelay).OnComplete(&pickup, &Object::Destroy);
}

void PickupBase::ShowGain() {
    const Vector3 overhead = player->Position() + Axis::up * leapHeight;
    auto& counter = Pool::Spawn<ResourceDropCounter>(resourceDropCounter, overhead);
    counter.Setup(dropResource, "+{0}", overhead, dropResourceCount);

    auto& burst = Pool::Spawn<ParticleSystem>(destroyParticles, Position(), {}, &player->GetObject());
    Pool::Despawn(counter.GetObject(), burst.Duration());
    Pool::Despawn(burst.GetObject(), burst.Duration());
    OnCollected();
}

}  // namespace scrap
