#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class MelleeWeaponStats;

/// A melee weapon lying in the world. It replaces the player's, even a stronger one, and is then gone for good.
class AddWeaponTrigger : public Component, public ITriggerListener, public IGetUniqueId {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isAddedWeapon = false;
    };

    static void Describe(Fields<AddWeaponTrigger>& fields);

    void Load();
    void Save() const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<MelleeWeaponStats> addWeapon;
    /// Played where it was taken; may be absent.
    Prefab takeEffect;
    SaveData data;
};

}  // namespace scrap
