/*
 * Sets region bosses against the player and checks who is hurt, who is pushed and where the boss
 * ends up. Meet puts a boss with 500 health and 3 damage at `home` and brings the player last, so
 * the times in a test run from his arrival. A parameterised suite puts the attack patterns through
 * the same two cases, standing still and stepping aside. Other tests cover single patterns, death,
 * the walk home, the path to the last defender and where loot lands.
 */
#include "economy/drops/DeathAnimateDrop.h"
#include "economy/drops/DropItemPrefab.h"
#include "engine/nav/Navigation.h"
#include "engine/render/effects/LineRenderer.h"
#include "regions/bosses/RegionBossBullet.h"
#include "regions/bosses/RegionBossControllerBase.h"
#include "regions/region/RegionController.h"
#include "support/PlayerTest.h"
#include "world/buildup/BuilderPartKinds.h"

namespace scrap {
namespace {

/// A boss in the middle of an empty tile, with the player south of it.
class BossTest : public PlayerTest {
protected:
    BossTest() {
        RunScript("swap locations/slum yards/bosses \n wait 1.2");
        home = Flattened(FindObject("Loc_1_3").Position());
    }

    void Meet(const std::string& pattern, float distance) {
        Object& object = Spawn(R"({"prefab": "prefabs/bosses/)" + pattern + R"(", "args": {"hp": 500, "damage": 3}})",
                               &FindObject("Loc_1_3"));
        object.SetPosition(home);
        boss = object.RequireComponent<RegionBossControllerBase>();
        Step();
        object.RequireComponent<CharacterAnimationBuilderPart>().BuildPartsImmediatly();
        Play(0.6f);
        Player().TeleportPlayer(home - Axis::forward * distance);
    }

    /// Someone who stands still and counts the pushes that he gets.
    Damagable& Bystander(BandType band, Vector3 offset) {
        // The cast is unchecked, so the name passed to SpawnTarget has to be that of this very
        // type.
        auto& marker =
            static_cast<CharacterInteractableObjectMarker&>(SpawnTarget("CharacterInteractableObjectMarker", {}, 1));
        marker.GetObject().SetPosition(home + offset);
        // The callback writes to the fixture's counter, so pushes adds up over all bystanders of a
        // test.
        marker.Initialization(band, {&marker, [this](Vector3, float) { ++pushes; }});
        return *marker.damagable;
    }

    static bool IsHurt(const Damagable& damagable) { return damagable.CurHPCount < damagable.MaxHP; }
    Damagable& BossHealth() { return *boss->GetComponent<Damagable>(); }

    Vector3 home{0};
    Ref<RegionBossControllerBase> boss;
    int pushes = 0;
};

struct Pattern {
    const char* prefab;
    /// The player stands this far away, and may dodge in this direction once the boss has wound up for this long.
    float distance;
    // Stick input, which walking turns by the camera's heading; {0.5, 0} is a half push to the
    // side.
    Vector2 dodge;
    float reactionTime;
    bool pushes;
    float dodgeTime = 0.75f;
};

// GoogleTest finds this function by its name and shows the prefab for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const Pattern& pattern, std::ostream* out) { *out << pattern.prefab; }

class BossPatternTest : public BossTest, public testing::WithParamInterface<Pattern> {};

TEST_P(BossPatternTest, HitsWhoStandsStill) {
    Meet(GetParam().prefab, GetParam().distance);
    Play(0.5f);
    const Vector3 stand = Player().Position();
    ASSERT_TRUE(PlayUntil([] { return IsHurt(Health()); }, 3));
    // Exactly the 3 damage given in Meet, so the pattern has landed a single hit so far.
    EXPECT_EQ(Health().CurHPCount, Health().MaxHP - 3);
    Play(0.4f);
    if (GetParam().pushes) {
        // He stands south of the boss, so a push away from it lowers z.
        EXPECT_LT(Player().Position().z, stand.z - 0.5f);
    } else {
        Play(0.6f);
        EXPECT_LT(Distance(Player().Position(), stand), 0.2f) << "carried";
    }
}

TEST_P(BossPatternTest, MissesWhoStepsAside) {
    Meet(GetParam().prefab, GetParam().distance);
    Play(GetParam().reactionTime);
    // For shoot this means 1.7 seconds of waiting and 1.7 of slow walking; the 1.2 seconds
    // afterwards let a late hit show.
    Stick(GetParam().dodge, GetParam().dodgeTime);
    Play(1.2f);
    EXPECT_FALSE(IsHurt(Health()));
}

INSTANTIATE_TEST_SUITE_P(
    All, BossPatternTest,
    testing::Values(Pattern{"circle", 2.5f, {0, -1}, 0.9f, true}, Pattern{"line", 4, {1, 0}, 0.8f, true},
                    Pattern{"cross", 3, {1, 0}, 0.8f, true}, Pattern{"burst", 2.5f, {0, -1}, 0.9f, true},
                    Pattern{"charge", 5, {1, 0}, 0.9f, false}, Pattern{"spin", 2.2f, {0, -1}, 0.6f, true},
                    Pattern{"shoot", 5, {0.5f, 0}, 1.7f, true, 1.7f}));

TEST_F(BossTest, SlamHitsEveryCharacterOfAnotherBandOnce) {
    Damagable& neutral = Bystander(BandType::Neutral, {0, 0.5f, 1.7f});
    // He is 9 units up but gets hit all the same: height does not count for the slam.
    Damagable& onRoof = Bystander(BandType::Neutral, {3, 9, 0});
    Damagable& betweenLanes = Bystander(BandType::Neutral, {2.5f, 0.5f, 2.5f});
    Damagable& comrade = Bystander(BandType::Region_Suburbs, {-3, 0.5f, 0});
    // SpawnTarget counts from the player, so his position is taken off to get a place 4 north of
    // home. An item is not a character and has to stay whole.
    auto& can = SpawnTarget("ItemInteractableObjectMarker", home + Vector3(0, 0.5f, 4) - Player().Position(), 10);
    Meet("cross", 3.5f);
    Play(2);
    EXPECT_EQ(neutral.CurHPCount, neutral.MaxHP - 3);
    EXPECT_TRUE(IsHurt(onRoof));
    EXPECT_FALSE(IsHurt(betweenLanes) || IsHurt(comrade) || IsHurt(*can.damagable));
    // One push each for the neutral to the north and the one on the roof.
    EXPECT_EQ(pushes, 2);
}

TEST_F(BossTest, ChargeRunsItsLaneAndHurtsWithoutPushing) {
    Damagable& neutral = Bystander(BandType::Neutral, {0, 0.5f, -3});
    Meet("charge", 5);
    Play(2.6f);
    EXPECT_TRUE(IsHurt(neutral));
    EXPECT_EQ(pushes, 0);
    // The run ends about 8.25 units from home, past the place 5 units away where the player was
    // put, so it does not stop at him.
    EXPECT_NEAR(Distance(boss->Position(), home), 5.5f * 1.5f, 0.5f);
}

TEST_F(BossTest, BulletsSpareNeutralsAndGoQuietlyWithTheirBoss) {
    Damagable& neutral = Bystander(BandType::Neutral, {0, 1.15f, -3});
    Meet("shoot", 6);
    Play(2.35f);
    // The player, 6 units off, is not hit yet, so a bullet can still be found in flight below. The
    // neutral stands in its line at 3.
    EXPECT_FALSE(IsHurt(neutral) || IsHurt(Health()));

    ASSERT_NE(Scenes::FindComponent<RegionBossBullet>(), nullptr);
    boss->GetObject().Destroy();
    Step(4);
    EXPECT_EQ(Scenes::FindComponent<RegionBossBullet>(), nullptr);
}

TEST_F(BossTest, ChasesThenWalksHomeAndHeals) {
    Meet("circle", 6.5f);
    Play(1);
    EXPECT_GT(Distance(boss->Position(), home), 2);
    BossHealth().Damage(100);
    RunScript("teleport Loc_1_1/Spawn \n wait 9");
    EXPECT_LT(Distance(boss->Position(), home), 1.5f);
    // 500 less 100 is 400: the boss has not healed on the walk, and gets it all back in the next 3
    // seconds.
    EXPECT_LE(BossHealth().CurHPCount, 400);
    Play(3);
    EXPECT_FALSE(IsHurt(BossHealth()));
}

TEST_F(BossTest, DiesOnceAndStopsItsAttack) {
    Meet("spin", 2);
    ASSERT_TRUE(PlayUntil([] { return IsHurt(Health()); }, 3));
    int deaths = 0;
    boss->OnDeath.Subscribe(boss.Get(), [&] { ++deaths; });
    BossHealth().Damage(500);
    // Hitting a dead boss must neither raise OnDeath again nor report a second kill.
    BossHealth().Damage(1);
    const float hp = Health().CurHPCount;
    const Quaternion facing = boss->GetObject().Rotation();
    Play(2);
    EXPECT_EQ(deaths, 1);
    // The player may heal in these two seconds, so his health can rise but must not fall.
    EXPECT_GE(Health().CurHPCount, hp);
    EXPECT_EQ(boss->GetObject().Rotation(), facing);
    RunScript(R"(expect calls "Region boss killed" .size 1)");
}

TEST_F(BossTest, PathLeadsToTheLastDefenderUntilThePlayerIsNear) {
    Object& region = Spawn(R"({"prefab": "prefabs/regions/base", "position": [-4, 0, -4]})");
    const LineRenderer& line = Find<LineRenderer>("Region/LastBossPath");
    region.RequireComponent<RegionController>().OnShowLastBoss(FindObject("Loc_1_6"));
    ASSERT_EQ(line.PositionCount(), 5);
    EXPECT_LT(Distance(line.Positions().front(), Player().Position()), 0.5f);
    EXPECT_LT(Distance(line.Positions().back(), FindObject("Loc_1_6").Position()), 0.5f);

    // One visit near the last defender is enough: the path stays gone once the player is back at
    // the first tile.
    RunScript("teleport Loc_1_6/Spawn \n wait 0.2 \n teleport Loc_1_1/Spawn \n wait 0.2");
    EXPECT_EQ(line.PositionCount(), 0);
}

/// Where a boss's loot comes down in the shipped locations.
class BossLootTest : public PlayerTest {
protected:
    BossLootTest() { Start(); }

    /// On the ground that the player walks, and clear of the body and of the clothes that fall beside it.
    static void ExpectWithinReach(Vector3 point, Vector3 body, const std::string& boss) {
        SCOPED_TRACE(boss);
        EXPECT_GT(Distance(Flattened(point), Flattened(body)), 1.5f);
        const std::vector<Vector3> way = Navigation::PathCorners(body, point);
        // Leaves only this helper; the calling test goes on with its next point.
        ASSERT_FALSE(way.empty());
        // A path that stops short of the loot would pass the check above, so its last corner is
        // compared with the point.
        EXPECT_LT(Distance(way.back(), point), 0.3f);
    }
};

TEST_F(BossLootTest, LandsOnWalkableGroundAwayFromTheBody) {
    RunScript("load Loc_3_Suburbs \n open all");
    auto& boss = Find<RegionBossControllerBase>("Boss0");
    const Vector3 body = boss.Position();
    boss.GetComponent<Damagable>()->Damage(Player().GetObject(), 1000);
    ASSERT_TRUE(PlayUntil([] { return Scenes::FindComponent<DropItemPrefab>() != nullptr; }, 3));
    const Ref<DropItemPrefab> loot = Scenes::FindComponent<DropItemPrefab>();
    Play(1.2f);
    // The loot may have gone during the wait, and its position can be read only while it exists.
    ASSERT_TRUE(loot);
    ExpectWithinReach(loot->Position(), body, "Boss0");

    for (const char* location : {"Loc_3_Suburbs", "Loc_4_Beach", "Loc_5_ChinaTown"}) {
        RunScript(std::string("load ") + location + "\n open all");
        const auto drops = Scenes::FindComponents<DeathAnimateDrop>();
        ASSERT_FALSE(drops.empty()) << location;
        for (const auto& drop : drops) {
            // The landing point is random, so each drop is sampled twenty times.
            for (int throwNumber = 0; throwNumber < 20; ++throwNumber) {
                ExpectWithinReach(drop->GetRandomPoint(), drop->Position(), drop->GetObject().Path());
            }
        }
    }
}

}  // namespace
}  // namespace scrap
