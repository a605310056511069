/*
 * Plays fights in the yard and checks whom the player's weapons hit, for how much, and when
 * fighting stops; further tests cover reused projectiles and the weapon bench. Enemies are spawned
 * at offsets, time is played, and damage is read as the hit points missing from fullHp. The player
 * attacks without being told to, so a test only arranges weapon, ammunition and targets.
 */
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/modifiers/Modifiers.h"
#include "player/upgrades/WeaponUpgradeWorkbenches.h"
#include "player/weapons/BulletBase.h"
#include "player/weapons/CharactersWeaponController.h"
#include "support/PlayerTest.h"

namespace scrap {
namespace {

class AttackStates : public PlayerTest {
protected:
    // High enough for an enemy to outlive these tests, so that the missing hit points equal the
    // damage dealt.
    static constexpr float fullHp = 1000;

    void SetUp() override { StartInYard(); }

    static CharactersWeaponController& Weapons() { return *Player().playerWeaponController; }
    static InventoryDataHolder& Inventory() { return *Player().inventoryDataHolder; }

    static DamagableInteractableObjectMarker& SpawnEnemy(Vector3 offset, float hp = fullHp) {
        return SpawnTarget("CharacterInteractableObjectMarker", offset, hp);
    }
    static float DamageTo(const DamagableInteractableObjectMarker& enemy) {
        return fullHp - enemy.damagable->CurHPCount;
    }

    // Stops within 0.05 s of the first hit, before further blows add up. After 2 s without a hit
    // it returns all the same, so the caller has to check the damage.
    void PlayUntilHit(const DamagableInteractableObjectMarker& enemy) {
        for (int step = 0; step < 40 && DamageTo(enemy) == 0; ++step) Play(0.05f);
    }
};

TEST_F(AttackStates, ASingleWeaponHitsOnlyTheNearestAndUsesTheModifier) {
    Weapons().ChangeMeleeWeaponStats(Assets::Load<MelleeWeaponStats>("weapons/GolfClub"));
    Player().modifiers->data.attackDamage.SetValue(1.5f);
    // The further enemy is spawned first, so taking the first in the list would hit the wrong one.
    auto& further = SpawnEnemy({1.5f, 0, 0});
    auto& nearest = SpawnEnemy({1, 0, 0});
    PlayUntilHit(nearest);
    // The modifier of 1.5 is included: the weapon alone deals 10.
    EXPECT_EQ(DamageTo(nearest), 15);
    EXPECT_EQ(DamageTo(further), 0);
}

TEST_F(AttackStates, AnAreaWeaponSparesNeutralsAndThePlayerAndIgnoresTheModifier) {
    Weapons().ChangeMeleeWeaponStats(Assets::Load<MelleeWeaponStats>("weapons/Anchor"));
    Player().modifiers->data.attackDamage.SetValue(1.5f);
    auto& target = SpawnEnemy({1, 0, 0});
    auto& behind = SpawnEnemy({3, 0, 0});
    auto& outside = SpawnEnemy({4, 0, 0});
    // About 1.4 away and so well within the area that reaches the enemy at 3; only its band spares
    // it.
    auto& neutral = SpawnEnemy({1, 0, 1});
    neutral.bandType = BandType::Neutral;
    PlayUntilHit(target);
    // The full damage of the weapon; with the modifier it would be 34.5.
    EXPECT_EQ(DamageTo(target), 23);
    EXPECT_EQ(DamageTo(behind), 23);
    EXPECT_EQ(DamageTo(outside) + DamageTo(neutral), 0);
    EXPECT_EQ(Health().CurHPCount, Health().MaxHP);
}

TEST_F(AttackStates, AKillMovesOnToTheNextEnemyAndTheLastOneEndsTheFight) {
    // With 2 hit points each, both can fall within the two seconds, one on either side of the
    // player.
    auto& first = SpawnEnemy({1, 0, 0}, 2);
    auto& second = SpawnEnemy({-1.2f, 0, 0}, 2);
    Play(2);
    EXPECT_TRUE(first.damagable->IsDead() && second.damagable->IsDead());
    EXPECT_EQ(State(), StatesEnum::Idle);
    EXPECT_FALSE(Weapons().CurWeaponModel);
}

TEST_F(AttackStates, AnEnemySwitchedOffIsLeftForTheNextOneAndThenForNothing) {
    auto& first = SpawnEnemy({1, 0, 0});
    auto& second = SpawnEnemy({-1.5f, 0, 0});
    PlayUntilHit(first);
    first.GetObject().SetActive(false);
    // Kept to show at the end that the enemy took nothing more once it was switched off.
    const float firstDealt = DamageTo(first);
    PlayUntilHit(second);
    EXPECT_GT(DamageTo(second), 0);

    second.GetObject().SetActive(false);
    Play(0.5f);
    EXPECT_EQ(State(), StatesEnum::Idle);
    const float dealt = DamageTo(second);
    // An enemy that returns is attacked again, although the fight had already ended.
    second.GetObject().SetActive(true);
    EXPECT_TRUE(PlayUntil([&] { return DamageTo(second) > dealt; }, 3));
    EXPECT_EQ(DamageTo(first), firstDealt);
}

TEST_F(AttackStates, NoShotIsFreeEvenWithoutControl) {
    Weapons().ChangeRangeWeaponStats(Assets::Load<RangeWeaponStats>("weapons/FireworkGun"));
    Inventory().AddResource(ResourceType::Arrow, 2);
    auto& enemy = SpawnEnemy({4, 0, 0});
    enemy.GetObject().SetLocalScale(10);
    Play(0.15f);
    // Control is taken away only during a ranged attack; in another state the rest would prove
    // nothing.
    ASSERT_EQ(State(), StatesEnum::AttackRange);
    Player().playerCharacterStateHolder->IsWork = false;
    Play(4);
    // Two arrows give two shots of 22 each. More damage would mean a shot without an arrow, and
    // less would mean an arrow spent for nothing.
    EXPECT_EQ(DamageTo(enemy), 2 * 22);
    EXPECT_EQ(Inventory().GetResource(ResourceType::Arrow), 0);
}

TEST_F(AttackStates, AProjectileIsUsedAgainAndHomesOnItsNewTarget) {
    ReusedPrefab& rockets = Assets::Load<RangeWeaponStats>("weapons/FireworkGun").Bullet();
    // Fires straight from the weapon's store of projectiles, without the player, so the damage is
    // the 7 given here.
    const auto fireAt = [&](const DamagableInteractableObjectMarker& enemy) -> Ref<Object> {
        Object& rocket = rockets.Take(yard + Axis::up, noRotation);
        rocket.RequireComponent<BulletBase>().Init(BandType::Player, 7, enemy.GetObject(), Vector3(0));
        return rocket;
    };
    auto& vanishing = SpawnEnemy({-8, 0, 0});
    auto& dodging = SpawnEnemy({8, 0, 0});

    const Ref<Object> rocket = fireAt(vanishing);
    const std::size_t ridingEffects = rocket->Children().size();
    vanishing.GetObject().Destroy();
    Play(0.1f);
    // A rocket that has lost its target switches itself off and can be taken again.
    EXPECT_FALSE(rocket->IsActive());

    EXPECT_EQ(fireAt(dodging), rocket);
    // An equal number of children shows that effects do not pile up with each use.
    EXPECT_EQ(rocket->Children().size(), ridingEffects);
    Play(0.2f);
    // The target moves 6 sideways during the flight, so a rocket that kept its first course would
    // miss.
    dodging.GetObject().SetPosition(yard + Vector3(8, 0, 6));
    Play(2);
    EXPECT_EQ(DamageTo(dodging), 7);
    EXPECT_FALSE(rocket->IsActive());
}

class WeaponBench : public AttackStates {
protected:
    MelleeWeaponUpgradeWorkbench& StandAtBench() {
        Object& bench = Spawn(R"({"prefab": "prefabs/weapons/bench"})");
        // The bench is put 1.8 from the middle of the yard, and the second that follows lets its
        // panels open.
        bench.SetPosition(yard - Vector3(0, 0, 1.8f));
        Play(1);
        return bench.RequireComponent<MelleeWeaponUpgradeWorkbench>();
    }
};

TEST_F(WeaponBench, ASecondPressDuringTheInterstitialBuysNothing) {
    RunScript("give GlassBottles 20 \n ads interstitials Available");
    auto& bench = StandAtBench();
    bench.Buy();
    bench.Buy();
    // After 2 s the ad still runs and nothing is paid. After 4 s one purchase has cost 5; two
    // would have left 10.
    RunScript("wait 2 \n expect has GlassBottles 20 \n wait 2 \n expect has GlassBottles 15");
}

TEST_F(WeaponBench, DyingThereClosesItsPanels) {
    StandAtBench();
    RunScript("expect get WeaponOffer CanvasGroup.alpha 1");
    Player().Death();
    RunScript(
        "wait 0.7 \n expect get WeaponOffer CanvasGroup.alpha 0 \n expect get MeleePanel/Content Object.active false");
}

}  // namespace
}  // namespace scrap
