#pragma once

#include <string>

#include "economy/catalogue/ResourceType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ReusedPrefab.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "player/weapons/WeaponKey.h"

namespace scrap {

/// What all weapons have. Content sets it; code only reads it.
class WeaponStatsBase : public Asset {
public:
    static void Describe(Fields<WeaponStatsBase>& fields);

    scrap::WeaponKey WeaponKey() const { return weaponKey; }
    /// What records call it.
    const std::string& WeaponUniqueIdentificator() const { return weaponUniqueIdentificator; }
    /// Its rank on the upgrade ladder; a ranged weapon below 1 counts as no gun.
    float WeaponLevel() const { return weaponLevel; }
    /// The strength that the panels show.
    float WeaponPower() const { return weaponPower; }
    /// Of one hit or one shot, before the modifiers.
    float WeaponDamage() const { return weaponDamage; }
    /// The push that a melee hit gives.
    float WeaponOnAttackForce() const { return weaponOnAttackForce; }
    /// A melee weapon that hits everybody within `AreaAttackRadius` of its target.
    bool IsAreaAttackWeapon() const { return isAreaAttackWeapon; }
    float AreaAttackRadius() const { return areaAttackRadius; }
    /// The scale of the detection area while it is selected.
    float WeaponAttackRange() const { return weaponAttackRange; }
    /// Has a `WeaponModelBase` on its root.
    const Prefab& WeaponModel() const { return weaponModel; }
    const Sprite& WeaponSprite() const { return weaponSprite; }
    /// Replaces the character's attack clip; may be absent.
    const AnimationClip& WeaponAnimation() const { return weaponAnimation; }

private:
    scrap::WeaponKey weaponKey = scrap::WeaponKey::Melee_Slum_1;
    std::string weaponUniqueIdentificator;
    float weaponLevel = 0;
    float weaponPower = 0;
    float weaponDamage = 0;
    float weaponOnAttackForce = 0;
    bool isAreaAttackWeapon = false;
    float areaAttackRadius = 0;
    float weaponAttackRange = 0;
    Prefab weaponModel;
    Sprite weaponSprite;
    AnimationClip weaponAnimation;
};

class MelleeWeaponStats : public WeaponStatsBase {};

class RangeWeaponStats : public WeaponStatsBase {
public:
    static void Describe(Fields<RangeWeaponStats>& fields);

    /// The ammunition, taken from the inventory.
    ResourceType BulletType() const { return bulletType; }
    int UseBulletPerShoot() const { return useBulletPerShoot; }
    /// Of the camera, while the gun is selected.
    Vector3 CameraOffset() const { return cameraOffset; }
    /// The projectiles, which its shots take and give back.
    ReusedPrefab& Bullet() { return bullet; }

private:
    ResourceType bulletType = ResourceType::Arrow;
    int useBulletPerShoot = 1;
    Vector3 cameraOffset{0};
    ReusedPrefab bullet;
};

}  // namespace scrap
