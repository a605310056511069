/*
 * Spawns trash cans from prefab text, damages them directly or lets the player fish, and compares
 * the bricks in the inventory with an expected running total. The hits within a test build on each
 * other, so their order matters. The fishing tests also read the can's own fields through play
 * scripts.
 */
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/modifiers/Modifiers.h"
#include "economy/trash/TrashCan.h"
#include "support/PlayerTest.h"

namespace scrap {
namespace {

class TrashCanTest : public PlayerTest {
protected:
    TrashCanTest() { StartInYard(); }

    // `args` is pasted into the JSON as it stands, so it must be a complete object.
    Damagable& Place(const std::string& look, const std::string& args, float distance = 20) {
        Object& can = Spawn(R"({"name": "TestCan", "prefab": "prefabs/trash/)" + look + R"(", "args": )" + args + "}");
        can.SetPosition(yard + Axis::forward * distance);
        Play(0.1f);
        return can.RequireComponent<Damagable>();
    }
    static void Hit(Damagable& can, float damage) { can.Damage(Player().GetObject(), damage); }
    static int Bricks() { return Player().inventoryDataHolder->GetResource(ResourceType::Brick); }
};

TEST_F(TrashCanTest, GivesOneDrawAShareAndExactlyItsCountInAll) {
    Damagable& can = Place("bin", R"({"drops": "Brick", "hp": 10, "count": 5})");
    // The totals are damage so far divided by 2 points a brick, to the nearest whole: 1.9 gives
    // 0.95, so 1; 2.9 gives 1.45, still 1; 7.9 gives 3.95, so 4. The 99 is cut off at 5.
    const std::pair<float, int> hits[] = {{1.9f, 1}, {1, 1}, {5, 4}, {99, 5}, {1, 5}};
    for (const auto& [damage, total] : hits) {
        Hit(can, damage);
        EXPECT_EQ(Bricks(), total) << damage;
    }
}

TEST_F(TrashCanTest, ExtraDropCarriesItsFraction) {
    Player().modifiers->SetModifierValue(ModifierKey::ExtraDrop, 0.3f);
    Damagable& can = Place("bin", R"({"drops": "Brick"})");
    // The carried parts run 0.3, 0.6, 0.9, 1.2, so the fourth hit gives two bricks.
    for (const int total : {1, 2, 3, 5}) {
        Hit(can, 1);
        EXPECT_EQ(Bricks(), total);
    }
    can.GetObject().Destroy();
    Play(10);
    EXPECT_EQ(Scenes::FindObject("ResourceCounter"), nullptr);
}

TEST_F(TrashCanTest, FishingCountsEveryThirdHitAndKeepsTheBarUntilTheLastCatch) {
    Damagable& can = Place("water", R"({"drops": "Brick", "hp": 1, "count": 2, "threshold": 2})", 3);
    RunScript("await 4 get TestCan WaterTrashCan.damageCounter 2");
    EXPECT_EQ(Bricks(), 0);
    EXPECT_FALSE(can.IsDead());
    RunScript("expect get TestCan WaterTrashCan.isBroggressBarShowed true \n await 2 has Brick 2");
    RunScript("expect get TestCan WaterTrashCan.isBroggressBarShowed false");
}

TEST_F(TrashCanTest, FishingEmptiesACanWhoseLastPointsAreFewerThanAHitTakes) {
    Damagable& can = Place("water", R"({"drops": "Brick", "hp": 3, "count": 3, "threshold": 2})");
    Play(1.5f);
    // After four hits 0.2 points are left, and each hit takes only that much; the can must not refill meanwhile.
    for (int hit = 0; hit < 20 && !can.IsDead(); ++hit) {
        // Two takes of 1.4 from 3 points leave 0.2.
        Hit(can, 1.4f);
        Play(1);
    }
    EXPECT_TRUE(can.IsDead());
    EXPECT_EQ(Bricks(), 3);
}

}  // namespace
}  // namespace scrap
