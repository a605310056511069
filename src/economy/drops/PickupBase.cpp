/*
 * Gives a pickup its ending once the base class brings it to the player: a counter and a particle
 * burst appear, then OnCollected lets the subclass act. This class itself adds nothing to an
 * inventory.
 */
#include "economy/drops/PickupBase.h"

#include "economy/transfer/ResourceDropCounter.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "player/character/PlayerController.h"

namespace scrap {

void PickupBase::Describe(Fields<PickupBase>& fields) {
    fields.Base<LeapingPickup>();
    FIELDS(dropResource, dropResourceCount, resourceDropCounter);
}

void PickupBase::OnReachPlayer() {
    constexpr float counterHeight = 3;
    const Vector3 overhead = player->Position() + Axis::up * counterHeight;
    auto& counter = Pool::Spawn<ResourceDropCounter>(resourceDropCounter, overhead);
    counter.Setup(dropResource, "+{0}", overhead, dropResourceCount);

    auto& burst = Pool::Spawn<ParticleSystem>(destroyParticles, Position(), {}, &player->GetObject());
    // Both are despawned by the burst's duration, so the counter shows as long as the particles
    // do.
    Pool::Despawn(counter.GetObject(), burst.Duration());
    Pool::Despawn(burst.GetObject(), burst.Duration());
    OnCollected();
}

}  // namespace scrap
