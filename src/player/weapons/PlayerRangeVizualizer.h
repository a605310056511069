#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class ParticleSystem;
class PlayerController;

/// Shows the gun's reach around the player, a marker under its target, and that the ammunition has run out.
class PlayerRangeVizualizer : public Component {
public:
    static void Describe(Fields<PlayerRangeVizualizer>& fields);

    /// Shows the ring while a gun is selected, and hides it otherwise.
    void CheckToShowZone();
    void ShowZone();
    void HideZone();

    void SetTarget(Object& target);
    void ClearTarget();

    /// The no-ammunition effect; only one shows at a time.
    void ShowBoArrowParticle();

private:
    void Start() override;
    Routine MoveEnemyZone();
    void ReturnNoArrowParticle();

    /// The ring and the ripple have a radius of 1 at scale 1.
    Ref<ParticleSystem> borderZoneParticle;
    Ref<ParticleSystem> zoneRippleParticle;
    Ref<ParticleSystem> enemyZone;
    Prefab noArrowParticle;

    Ref<PlayerController> playerController;
    RoutineHandle moveEnemyZoneRoutine;
    Ref<Object> enemyZonetarget;
    Ref<ParticleSystem> curNowArrowParticle;
};

}  // namespace scrap
