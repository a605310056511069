#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Animator;
class ParticleSystem;
class TrailRenderer;

/// Something held in the hand, told of the three moments of an attack.
class WeaponModelBase : public Component {
public:
    virtual void AttackStart() {}
    virtual void OnAttack() {}
    virtual void AttackEnd() {}
};

/// Draws a trail through the swing and plays an effect at the hit; either may be absent.
class MelleeWeaponModel : public WeaponModelBase {
public:
    static void Describe(Fields<MelleeWeaponModel>& fields);

    void AttackStart() override;
    void OnAttack() override;
    void AttackEnd() override;

private:
    Ref<TrailRenderer> weaponTrail;
    Ref<ParticleSystem> onTakeDamageVFX;
};

NAMED_ENUM(RangeWeaponAnimationKeys, AttackStart, OnAttack, AttackEnd);

/// A gun, with a muzzle effect and an animator of its own; either may be absent.
class RangeWeaponModel : public WeaponModelBase {
public:
    using RangeWeaponAnimationKeys = scrap::RangeWeaponAnimationKeys;

    static void Describe(Fields<RangeWeaponModel>& fields);

    void OnAttack() override;
    void SetAnimation(RangeWeaponAnimationKeys key);
    Object& BulletSpawnPoint() const { return *bulletSpawnPoint; }

private:
    Ref<ParticleSystem> onFireParticle;
    Ref<Animator> animator;
    Ref<Object> bulletSpawnPoint;
};

}  // namespace scrap
