#pragma once

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "player/body/BandType.h"

namespace scrap {

class CharacterInteractableObjectMarker;
class Collider;
class ImpulseSource;
class RegionBossAttackAreaCatcher;
class RegionBossBullet;
class RegionBossCharacterStats;
class RegionBossControllerBase;

/// Base of the bosses' attack patterns, on a child of the boss: their opening and closing, the area strike and the
/// rules of bullets.
class RegionBossAttackBase : public Component {
public:
    static void Describe(Fields<RegionBossAttackBase>& fields);

    virtual void Init(RegionBossControllerBase& boss);
    /// The routine ends after the recovery pause.
    virtual RoutineHandle Attack(RegionBossControllerBase& boss);

protected:
    enum class Push { No, Yes };

    /// What lies between the opening and the closing.
    virtual Routine Perform() = 0;
    /// Opening, `Perform` and closing.
    Routine WholeAttack();

    /// Hurts every character of another band in the catch area.
    void Strike(HapticType pulse, Push push);
    /// Sends a bullet along the point's forward axis.
    void Fire(const Prefab& bulletTemplate, const Object& spawnPoint, float speed);

    Ref<ImpulseSource> impulseSource;
    Ref<RegionBossCharacterStats> stats;
    Ref<RegionBossControllerBase> regionBossControllerBase;
    float attackStartTime = 1;
    float attackEndTime = 1;

private:
    void Hurt(CharacterInteractableObjectMarker& victim, Vector3 origin, Push push) const;
    void OnBulletTrigger(RegionBossBullet& bullet, Collider& touched);
    void Bullet_OnBulletDestroy(RegionBossBullet& bullet);

    Ref<RegionBossAttackAreaCatcher> regionBossAttackAreaCatcher;
    BandType myBandType = BandType::None;
    float onAttackForce = 500;
};

}  // namespace scrap
