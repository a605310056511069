/*
 * Gives the player a melee weapon on first contact and records that in the save under its own
 * identifier. When it is created again later, it loads the record and removes itself.
 */
#include "player/weapons/AddWeaponTrigger.h"

#include "engine/scene/Pool.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {

REGISTER_TYPE(AddWeaponTrigger);

void AddWeaponTrigger::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isAddedWeapon); }

void AddWeaponTrigger::Describe(Fields<AddWeaponTrigger>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(addWeapon, takeEffect);
}

void AddWeaponTrigger::Load() { SaveLoadSystem::LoadInto(uniqueIdentificator, data); }

void AddWeaponTrigger::Save() const { SaveLoadSystem::Save(uniqueIdentificator, data); }

void AddWeaponTrigger::OnCreate() {
    Load();
    if (data.isAddedWeapon) GetObject().Destroy();
}

void AddWeaponTrigger::OnTriggerEnter(Collider& other) {
    constexpr float effectTime = 3;
    const auto* player = other.GetComponent<PlayerController>();
    // The flag also turns away a further contact that arrives before the destruction takes effect.
    if (!player || data.isAddedWeapon) return;
    player->playerWeaponController->ChangeMeleeWeaponStats(addWeapon);
    data.isAddedWeapon = true;
    // Saved at the moment of pickup, because the flag otherwise lives only in this object, which
    // is about to go.
    Save();
    if (takeEffect) Pool::Despawn(Pool::Spawn(takeEffect, Position() + Axis::up), effectTime);
    GetObject().Destroy();
}

}  // namespace scrap
