/*
 * Shows an outfit piece as a pickup and dresses the player in it. Initialization closes the
 * pickup, stores the piece and the callback, sets the model and begins to wait for the player;
 * OnReachPlayer then puts the piece on him and reports it.
 */
#include "characters/outfits/DropClothItem.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pool.h"
#include "player/character/PlayerController.h"
#include "player/outfit/PlayerClothController.h"

namespace scrap {

REGISTER_TYPE(DropClothItem);

void DropClothData::Describe(Fields<DropClothData>& fields) { FIELDS(meshInBody, clothType, skinType); }

void DropClothItem::Describe(Fields<DropClothItem>& fields) {
    fields.Base<LeapingPickup>();
    FIELDS(modelSpawnOffset, modelRenderer);
}

void DropClothItem::Initialization(const DropClothData& piece, std::function<void()> onWorn) {
    IsCanCollect(false);
    // Items are pooled, so this also clears the callback of an earlier use when the new one is
    // empty.
    this->onWorn = std::move(onWorn);
    player = Singleton::GetSingleton<PlayerController>();
    dropSkinData = piece;
    SpawnModel();
    // Comes after SpawnModel, because the centre is taken from the bounds of the new model.
    AwaitPlayer(modelRenderer->WorldBounds().Center());
}

void DropClothItem::SpawnModel() {
    const auto& catalogue = Singleton::GetSingleton<AllPlayerClothData>();
    modelRenderer->SetModel(catalogue.GetCloth(dropSkinData.skinType, dropSkinData.clothType));
    // Pieces are modelled at the height at which they are worn.
    const float lowest = modelRenderer->GetModel().LocalBounds().min.y;
    // Lowers the model by its lowest point: with a bottom at 1.4 and no offset, the local height
    // is -1.4 and the piece rests at the level of its parent.
    modelRenderer->GetObject().SetLocalPosition(modelSpawnOffset - Axis::up * lowest);
}

void DropClothItem::OnReachPlayer() {
    constexpr float burstTime = 5;
    Pool::Despawn(Pool::Spawn(destroyParticles, Position(), {}, &player->GetObject()), burstTime);
    player->playerClothController->SetCloth(dropSkinData.skinType, dropSkinData.clothType);
    if (onWorn) onWorn();
}

}  // namespace scrap
