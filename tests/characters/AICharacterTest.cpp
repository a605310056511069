/*
 * Exercises computer-controlled characters through hits, death, return, choice of target and
 * looting. The tests act on a character's components directly, let time pass and then read its
 * state, position or stock. Several of them depend on how much time is played, because they check
 * what is still pending after a death or a change of target.
 */
#include "characters/ai/AICharacterController.h"
#include "characters/ai/AIEnemyStateController.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/PlaceMarkers.h"
#include "engine/physics/Collider.h"
#include "support/PlayerTest.h"

namespace scrap {
namespace {

class AICharacterTest : public PlayerTest {
protected:
    AICharacterTest() { RunScript("swap locations/slum yards/enemies \n wait 0.1"); }

    static StatesEnum StateOf(const AICharacterController& character) {
        return character.aIEnemyStateController->CurState()->StateType();
    }
};

TEST_F(AICharacterTest, AHitStunsAndPushes) {
    auto& thug = Find<AICharacterController>("Thug");
    const float before = thug.Position().x;
    thug.damagable->Damage(1);
    thug.myInteractableObject->AddForce({1, 0, 0}, 1000);
    // The stun is expected at once, before time passes, and has to be over half a second later.
    EXPECT_EQ(StateOf(thug), StatesEnum::Stan);
    Play(0.5f);
    EXPECT_EQ(StateOf(thug), StatesEnum::Patrol);
    EXPECT_GT(thug.Position().x, before + 1);
}

TEST_F(AICharacterTest, ComesBackAfterThirtySecondsAndOnlyUnseen) {
    auto& thug = Find<AICharacterController>("Thug");
    // Standing on the spot keeps the thug in view, so it is still dead after 35 seconds. Once the
    // player has moved away it may return.
    Player().TeleportPlayer(thug.Position());
    thug.damagable->Damage(Player().GetObject(), 99);
    Play(35);
    EXPECT_TRUE(thug.IsDeath());
    EXPECT_EQ(Player().inventoryDataHolder->GetResource(ResourceType::Gold), 2);

    Player().TeleportPlayer({0, 0, 5});
    EXPECT_TRUE(PlayUntil([&] { return !thug.IsDeath(); }, 3));
    thug.damagable->Damage(99);
    // The second death has to start a full wait of its own: after 29 seconds, one short of thirty,
    // the thug is still dead although the player is away.
    Play(29);
    EXPECT_TRUE(thug.IsDeath());
}

TEST_F(AICharacterTest, AnEnemySwitchedOffIsLeftAndTheChoiceMadeAgain) {
    auto& thug = Find<AICharacterController>("Thug");
    // Subtracting the player's position turns the point one unit beside the thug into an offset
    // from the player.
    auto& rival = SpawnTarget("CharacterInteractableObjectMarker",
                              thug.Position() + Vector3(1, 0, 0) - Player().Position(), 1000);
    rival.bandType = BandType::Player;
    ASSERT_TRUE(PlayUntil([&] { return StateOf(thug) == StatesEnum::AttackMeelee; }, 5));

    rival.GetObject().SetActive(false);
    Play(1);
    EXPECT_NE(StateOf(thug), StatesEnum::AttackMeelee);
    // Read a second after the switch-off, so that a blow already under way does not count as a
    // continued attack.
    const float hp = rival.damagable->CurHPCount;
    Play(2);
    EXPECT_EQ(rival.damagable->CurHPCount, hp);
}

TEST_F(AICharacterTest, OneRevivedAtOnceKeepsItsCollider) {
    auto& thug = Find<AICharacterController>("Thug");
    thug.damagable->Damage(99);
    // No time passes between death and revival. Whatever the death had left to do later falls into
    // the next half second, where it must not disable the collider of the living thug.
    thug.Respawn(thug.Position());
    Play(0.5f);
    EXPECT_TRUE(thug.GetComponent<Collider>()->IsEnabled());
}

TEST_F(AICharacterTest, AWorkerDeliversWhatItLootsAlsoAfterAFight) {
    FindObject("Looter").Destroy();
    Object& base = Spawn(R"({"position": [0, 0, -3], "layer": "Item", "components": {"SphereCollider": {},
        "InventoryDataHolder": {}, "LootBaseInteractableObjectMarker": {"objectCheckPoints": ["."]}}})");
    auto& worker = Spawn(R"({"prefab": "prefabs/enemies/worker", "position": [-6, 0, 0]})")
                       .RequireComponent<AICharacterController>();
    // Both ends of the job are in one list: the base to deliver to and the can to loot.
    const auto objects = std::make_shared<MarkerList>(
        MarkerList{base.GetComponent<LootBaseInteractableObjectMarker>(), Find<ItemInteractableObjectMarker>("Can")});
    Step();
    worker.EnemyComponentsControll(true);
    worker.Hire(objects);
    worker.PrepareAllyAttackingRegion();
    // The same list is given again after the switch to fighting, which has to put the worker back
    // to work.
    worker.Hire(objects);

    const auto& stock = base.RequireComponent<InventoryDataHolder>();
    EXPECT_TRUE(PlayUntil([&] { return stock.GetResource(ResourceType::GlassBottles) == 6; }, 40));
    // The stock alone would not show whether the worker has kept something back.
    EXPECT_TRUE(worker.inventoryDataHolder->IsInventoryEmty());
}

}  // namespace
}  // namespace scrap
