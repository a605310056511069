/*
 * Keeps four clothing slots on the player in step with a small saved record. Initialization loads
 * the record and sends each field through the setter of its slot. A setter stores the skin in the
 * record first, and PutOn then swaps the model and saves the whole record, so loading and later
 * changes share one path. A flag holds back the saving during loading.
 */
#include "player/outfit/PlayerClothController.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/registry/Singleton.h"
#include "framework/save/SaveLoadSystem.h"

namespace scrap {

REGISTER_TYPE(PlayerClothController);

void SavedPlayerClothData::Describe(Fields<SavedPlayerClothData>& fields) {
    FIELDS(hatType, topOutfitType, pantsType, bootsType);
}

void PlayerClothController::Describe(Fields<PlayerClothController>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(playerHatModel, playerTopOutfitModel, playerPantsModel, playerBootsModel);
    INSPECT(data);
}

void PlayerClothController::Initialization() {
    // PutOn looks its models up here, so this has to be set before the first setter runs.
    playerClothData = Singleton::GetSingleton<AllPlayerClothData>();
    SaveLoadSystem::LoadInto(uniqueIdentificator, data);
    // Each setter below ends in PutOn, which would otherwise write the freshly loaded record back
    // four times.
    isCanSave = false;
    SetHat(data.hatType);
    SetTopOutfit(data.topOutfitType);
    SetPants(data.pantsType);
    SetBoots(data.bootsType);
    isCanSave = true;
}

void PlayerClothController::SetCloth(SkinType skinType, ClothType clothType) {
    switch (clothType) {
        case ClothType::Hat:
            return SetHat(skinType);
        case ClothType::Top_outfit:
            return SetTopOutfit(skinType);
        case ClothType::Pants:
            return SetPants(skinType);
        case ClothType::Boots:
            return SetBoots(skinType);
    }
}

void PlayerClothController::SetHat(SkinType skinType) {
    data.hatType = skinType;
    PutOn(*playerHatModel, skinType, ClothType::Hat);
}

void PlayerClothController::SetTopOutfit(SkinType skinType) {
    data.topOutfitType = skinType;
    PutOn(*playerTopOutfitModel, skinType, ClothType::Top_outfit);
    // The top is worn loose, so that it covers the waist of any trousers.
    constexpr float fullGirth = 100;
    playerTopOutfitModel->SetBlendWeight(fullGirth);
}

void PlayerClothController::SetPants(SkinType skinType) {
    data.pantsType = skinType;
    PutOn(*playerPantsModel, skinType, ClothType::Pants);
}

void PlayerClothController::SetBoots(SkinType skinType) {
    data.bootsType = skinType;
    PutOn(*playerBootsModel, skinType, ClothType::Boots);
}

void PlayerClothController::PutOn(SkinnedMeshRenderer& slot, SkinType skinType, ClothType clothType) {
    slot.SetModel(playerClothData->GetCloth(skinType, clothType));
    // The setter has already stored the new skin, so the record is complete here: a change of hat
    // alone still writes all four slots.
    if (isCanSave) SaveLoadSystem::Save(uniqueIdentificator, data);
}

}  // namespace scrap
