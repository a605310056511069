/*
 * Spawns effects at intervals and gives each its own endless routine, which moves it along the
 * path and then puts it back at the first point.
 */
#include "world/devices/CabbleVisualHelper.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"

namespace scrap {

REGISTER_TYPE(CabbleVisualHelper);

void CabbleVisualHelper::Describe(Fields<CabbleVisualHelper>& fields) {
    FIELDS(particleTemplate, spawnCount, delay, moveSpeed, movePoints);
    ACTIONS(StartEffect);
}

void CabbleVisualHelper::Validate() {
    // Both routines read the first point without a check of their own.
    if (movePoints.empty()) throw DataError("a cable needs movePoints");
}

std::vector<Vector3> CabbleVisualHelper::WorldPath() const {
    std::vector<Vector3> path;
    for (const Vector3& point : movePoints) path.push_back(GetObject().TransformPoint(point));
    return path;
}

Routine CabbleVisualHelper::SpawnEffects() {
    for (int i = 0; i < spawnCount; ++i) {
        auto& particle = Pool::Spawn<ParticleSystem>(particleTemplate, WorldPath().front(), noRotation, &GetObject());
        StartRoutine(MoveParticle(particle));
        // Spaces the effects along the cable: three with a delay of 1 start at 0, 1 and 2 seconds.
        co_await Seconds(static_cast<float>(delay));
    }
}

Routine CabbleVisualHelper::MoveParticle(Ref<ParticleSystem> particle) {
    while (true) {
        // The path is worked out anew for each lap, so a moved cable is followed from the next lap
        // on.
        const Tween run = particle->GetObject().TweenPath(WorldPath(), moveSpeed).SetSpeedBased().SetEase(Ease::Linear);
        co_await run;
        // Emission stops before the jump and old particles are cleared after it, so that none are
        // left hanging at the cable's end.
        particle->Stop();
        particle->GetObject().SetLocalPosition(movePoints.front());
        particle->Clear();
        particle->Play();
    }
}

}  // namespace scrap
