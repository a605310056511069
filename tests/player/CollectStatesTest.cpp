/*
 * Checks that the player collects from nearby targets of several kinds, one after another, and
 * stops when nothing is left. Targets are spawned around the player in the yard, collecting begins
 * by itself, and PlayUntilEmpty waits for a target's hit points to run out.
 */
#include "economy/modifiers/Modifiers.h"
#include "player/weapons/CharactersWeaponController.h"
#include "support/PlayerTest.h"

namespace scrap {
namespace {

class Collecting : public PlayerTest {
protected:
    Collecting() { StartInYard(); }

    // Gives up after 6 s and returns false.
    bool PlayUntilEmpty(const DamagableInteractableObjectMarker& target) {
        return PlayUntil([&] { return target.damagable->IsDead(); }, 6);
    }
};

TEST_F(Collecting, EmptiesTheNearestCanAndThenTheNext) {
    Player().modifiers->SetModifierValue(ModifierKey::CollectSpeed, 5);
    auto& further = SpawnTarget("ItemInteractableObjectMarker", {-1.1f, 0.5f, 0}, 3);
    auto& nearer = SpawnTarget("ItemInteractableObjectMarker", {0.8f, 0.5f, 0}, 3);
    std::vector<float> hits;
    // Only the nearer can is listened to, so hits on the other do not enter the list.
    nearer.damagable->OnDamageOwner.Subscribe(&nearer, [&](Object& attacker, float dealt) {
        EXPECT_EQ(&attacker, &Player().GetObject());
        hits.push_back(dealt);
    });

    ASSERT_TRUE(PlayUntilEmpty(nearer));
    EXPECT_EQ(further.damagable->CurHPCount, 3);
    ASSERT_TRUE(PlayUntilEmpty(further));
    // A hit takes 2, and the last is cut to the 1 that remains of 3.
    EXPECT_THAT(hits, testing::ElementsAre(2, 1));
    Step(2);
    EXPECT_EQ(State(), StatesEnum::Idle);
}

TEST_F(Collecting, FishesPastAnEmptiedWaterCanAndPutsTheRodAway) {
    // The emptied can is the nearer one, at 0.8 against 1, so choosing by distance alone would get
    // stuck on it.
    SpawnTarget("WaterItemInteractableObjectMarker", {0.8f, 0.5f, 0}, 1).SetInteractabe(false);
    Play(0.3f);
    auto& full = SpawnTarget("WaterItemInteractableObjectMarker", {-1, 0.5f, 0}, 2);
    Play(0.3f);
    EXPECT_EQ(State(), StatesEnum::WaterLootTrash);
    EXPECT_TRUE(Player().playerWeaponController->CurWeaponModel);
    ASSERT_TRUE(PlayUntilEmpty(full));
    Step(3);
    EXPECT_FALSE(Player().playerWeaponController->CurWeaponModel);
}

TEST_F(Collecting, DigsUpASecondDropAfterWalkingUpToBoth) {
    HoldStick({0, 0.3f});
    Step(2);
    auto& first = SpawnTarget("DropClothInteractableMarker", {0.8f, 0.5f, 0}, 2);
    auto& second = SpawnTarget("DropClothInteractableMarker", {-1, 0.5f, 0}, 2);
    // The stick is still held here, so digging has to begin during the walk.
    ASSERT_TRUE(PlayUntil([] { return State() == StatesEnum::LootCloth; }, 0.3f));
    HoldStick({0, 0});
    EXPECT_TRUE(PlayUntilEmpty(first));
    EXPECT_TRUE(PlayUntilEmpty(second));
}

}  // namespace
}  // namespace scrap
