#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class ParticleSystem;

/// Sends sparks along a cable, round and round, to show that it has power.
class CabbleVisualHelper : public Component {
public:
    static void Describe(Fields<CabbleVisualHelper>& fields);

    /// Each call starts another set.
    void StartEffect() { StartRoutine(SpawnEffects()); }

private:
    void Validate() override;

    Routine SpawnEffects();
    Routine MoveParticle(Ref<ParticleSystem> particle);
    std::vector<Vector3> WorldPath() const;

    Prefab particleTemplate;
    int spawnCount = 1;
    /// Whole seconds between two effects.
    int delay = 1;
    float moveSpeed = 1;
    /// The cable's path, in this object's space.
    std::vector<Vector3> movePoints;
};

}  // namespace scrap
