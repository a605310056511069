/*
 * Turns the moments of an attack into effects on the held model: a melee weapon switches its trail
 * and plays a hit effect, and a gun plays its muzzle effect and animates itself.
 */
#include "player/weapons/WeaponModel.h"

#include "engine/anim/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

namespace scrap {

REGISTER_TYPE(WeaponModelBase);
REGISTER_TYPE(MelleeWeaponModel);
REGISTER_TYPE(RangeWeaponModel);

void MelleeWeaponModel::Describe(Fields<MelleeWeaponModel>& fields) { FIELDS(weaponTrail, onTakeDamageVFX); }

void MelleeWeaponModel::AttackStart() {
    if (weaponTrail) weaponTrail->SetEmitting(true);
}

void MelleeWeaponModel::OnAttack() {
    if (onTakeDamageVFX) onTakeDamageVFX->Play();
}

void MelleeWeaponModel::AttackEnd() {
    if (weaponTrail) weaponTrail->SetEmitting(false);
}

void RangeWeaponModel::Describe(Fields<RangeWeaponModel>& fields) {
    FIELDS(onFireParticle, animator, bulletSpawnPoint);
}

void RangeWeaponModel::OnAttack() {
    if (onFireParticle) onFireParticle->Play();
}

void RangeWeaponModel::SetAnimation(RangeWeaponAnimationKeys key) {
    constexpr float crossFade = 0.2f;
    // The key's name is the name of the animator state, so renaming a key without its state breaks
    // the match.
    if (animator) animator->CrossFade(NameOf(key), crossFade);
}

}  // namespace scrap
