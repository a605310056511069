/*
 * Turns a death into a unit for the player and a visible throw. The resource is drawn at once, but
 * credit and throw wait together in one action, run either by the UI controller or after
 * dropTimeout.
 */
#include "economy/drops/DeathAnimateDrop.h"

#include "economy/drops/DropGenerator.h"
#include "economy/drops/DropItemPrefab.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "framework/ads/OzrikApp.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"

namespace scrap {

REGISTER_TYPE(DeathAnimateDrop);

void DeathAnimateDrop::Describe(Fields<DeathAnimateDrop>& fields) {
    FIELDS(damagable, dropTable, dropItemPrefab, dropTimeout, dropWithDelay, dropSphereRadius, minMaxDropOffset);
}

void DeathAnimateDrop::Validate() {
    if (!damagable) damagable = GetObject().RequireComponent<Damagable>();
}

void DeathAnimateDrop::Start() {
    player = Singleton::GetSingleton<PlayerController>();
    // DropItems takes no owner, so the player gets the unit whoever made the kill.
    damagable->OnDeathWithOwner.Subscribe(this, &DeathAnimateDrop::DropItems);
}

void DeathAnimateDrop::DropItems() {
    if (damagable->WasAlreadyDead()) return;
    const ResourceType type = Singleton::GetSingleton<DropGenerator>().GenerateDrop(*dropTable);
    const Ref<InventoryDataHolder> inventory = player->inventoryDataHolder;
    // The inventory owns the call, so that a change of location cannot cost the player the unit.
    const Action drop(inventory.Get(), [type, inventory, source = Ref<DeathAnimateDrop>(this)] {
        inventory->AddResource(type, 1);
        // The pickup needs this object for its position and scene, so the throw is left out once
        // the object is gone.
        if (source) source->Drop(type);
    });

    // With dropWithDelay false but no map in the game, the action still goes by dropTimeout.
    if (!dropWithDelay && OzrikApp::GameConfig().IsMapEnabled != 0) {
        UIController::Instance->InvokeOnAddDeathDropCallback(drop);
    } else {
        Tweens::DelayedCall(dropTimeout, drop);
    }
}

void DeathAnimateDrop::Drop(ResourceType type) const {
    DropItemPrefab::Throw(dropItemPrefab, GetObject(), GetRandomPoint(), type, dropTable->dropCount);
}

Vector3 DeathAnimateDrop::GetRandomPoint() const {
    return DropItemPrefab::FindLandingPoint(Position(), minMaxDropOffset, dropSphereRadius);
}

}  // namespace scrap
