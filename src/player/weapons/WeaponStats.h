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

/// What all weapons have. Code only reads it.
class WeaponStatsBase : public Asset {
public:
    static void Describe(Fields<WeaponStatsBase>& fields);

    WeaponKey weaponKey = WeaponKey::Melee_Slum_1;
    /// What records call it.
    std::string weaponUniqueIdentificator;
    /// Its rank on the upgrade ladder; a ranged weapon below 1 counts as no gun.
    float weaponLevel = 0;
    /// The strength that the panels show.
    float weaponPower = 0;
    float weaponDamage = 0;
    float weaponOnAttackForce = 0;
    bool isAreaAttackWeapon = false;
    float areaAttackRadius = 0;
    /// The scale of the detection area while it is selected.
    float weaponAttackRange = 0;
    /// Has a `WeaponModelBase` on its root.
    Prefab weaponModel;
    Sprite weaponSprite;
    /// Replaces the character's attack clip; may be absent.
    AnimationClip weaponAnimation;
};

class MelleeWeaponStats : public WeaponStatsBase {};

class RangeWeaponStats : public WeaponStatsBase {
public:
    static void Describe(Fields<RangeWeaponStats>& fields);

    ResourceType bulletType = ResourceType::Arrow;
    int useBulletPerShoot = 1;
    /// Of the camera, while the gun is selected.
    Vector3 cameraOffset{0};
    ReusedPrefab bullet;
};

}  // namespace scrap
