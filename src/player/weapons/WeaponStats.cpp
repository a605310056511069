/*
 * Registers the two concrete kinds of weapon and lists their serialized fields. The melee kind
 * uses the base's list as it is.
 */
#include "player/weapons/WeaponStats.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(MelleeWeaponStats);
REGISTER_TYPE(RangeWeaponStats);

void WeaponStatsBase::Describe(Fields<WeaponStatsBase>& fields) {
    FIELDS(weaponKey, weaponUniqueIdentificator, weaponLevel, weaponPower, weaponDamage, weaponOnAttackForce,
           isAreaAttackWeapon, areaAttackRadius, weaponAttackRange, weaponModel, weaponSprite, weaponAnimation);
}

void RangeWeaponStats::Describe(Fields<RangeWeaponStats>& fields) {
    // This Describe hides the inherited one, so without this call a gun would lose its level,
    // range and model.
    fields.Base<WeaponStatsBase>();
    FIELDS(bulletType, useBulletPerShoot, cameraOffset, bullet);
}

}  // namespace scrap
