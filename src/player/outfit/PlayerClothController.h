/*
 * Declares the record of the four worn skins and the component that shows them. The record alone
 * is what gets saved; the renderers are described fields, and the source of the models is fetched
 * during Initialization.
 */
#pragma once

#include "characters/outfits/AllPlayerClothData.h"
#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class SkinnedMeshRenderer;

struct SavedPlayerClothData {
    static void Describe(Fields<SavedPlayerClothData>& fields);

    SkinType hatType = SkinType::Player1;
    SkinType topOutfitType = SkinType::Player1;
    SkinType pantsType = SkinType::Player1;
    SkinType bootsType = SkinType::Player1;
};

/// Dresses the player's four slots, and saves every change at once.
class PlayerClothController : public Component, public IGetUniqueId {
public:
    static void Describe(Fields<PlayerClothController>& fields);

    /// Puts on the saved outfit.
    void Initialization();
    void SetCloth(SkinType skinType, ClothType clothType);
    void SetHat(SkinType skinType);
    void SetTopOutfit(SkinType skinType);
    void SetPants(SkinType skinType);
    void SetBoots(SkinType skinType);

private:
    void Start() override { Initialization(); }
    // Expects data to hold the new skin already, because it saves data as it stands.
    void PutOn(SkinnedMeshRenderer& slot, SkinType skinType, ClothType clothType);

    Ref<SkinnedMeshRenderer> playerHatModel;
    Ref<SkinnedMeshRenderer> playerTopOutfitModel;
    Ref<SkinnedMeshRenderer> playerPantsModel;
    Ref<SkinnedMeshRenderer> playerBootsModel;
    Ref<AllPlayerClothData> playerClothData;
    SavedPlayerClothData data;
    // False only while Initialization replays the loaded record through the setters; PutOn then
    // skips the save.
    bool isCanSave = true;
};

}  // namespace scrap
