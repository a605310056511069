/*
 * Follows one piece of clothing from the body of its wearer to the player, into the store and
 * through a restart.
 */
#include "characters/outfits/DropClothController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/Store.h"
#include "support/PlayerTest.h"

namespace scrap {

using OutfitTest = PlayerTest;

TEST_F(OutfitTest, ADugUpPieceIsWornAndStillWornAfterARestart) {
    StartInYard();
    Object& wearer = Spawn(R"({"components": {"Damagable": {}, "DropClothHelper": {
        "targetDamagable": ".", "dropClothController": "ClothDrop",
        "allDropCloth": [{"meshInBody": "Top", "clothType": "Top_outfit", "skinType": "Indian"}]}},
        "children": [{"name": "Top"}, {"prefab": "prefabs/outfits/drop"}]})");
    wearer.SetPosition(Player().Position() + Axis::forward);
    auto& health = wearer.RequireComponent<Damagable>();
    // With a health of 1, the single point of damage below is enough to kill.
    health.Initialization(&health, BandType::AllEnemy, 1, 1);
    Play(1);
    EXPECT_FALSE(wearer.GetComponentInChildren<DropClothController>()->IsCollectable());
    EXPECT_EQ(Store::GetString("PlayerOutfit"), "");

    health.Damage(1);
    // The player is not moved. The wearer was placed one unit away, so the piece can be dug up
    // from there within these seconds.
    Play(12);
    EXPECT_FALSE(wearer.Find("Top")->IsActive());
    // The Indian top is stored as 3, and the pieces that were not collected stay at 0.
    EXPECT_EQ(Store::GetString("PlayerOutfit"), R"({"hatType":0,"topOutfitType":3,"pantsType":0,"bootsType":0})");

    RunScript("restart 0");
    // Looked up after the restart, so the model seen here has to come from the stored outfit.
    const auto& top = Player().GetObject().Find("Model/Top")->RequireComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(top.GetModel().Name(), "characters/outfits/Indian_Top_outfit");
}

}  // namespace scrap
