/*
 * Checks what a death yields, both when goods are paid directly and when a pickup is thrown. Kill
 * builds a victim with the wanted drop component, kills it and hits the corpse, so each test that
 * uses it also covers the repeated hit. The results are read from the player's inventory by
 * script.
 */
#include "economy/drops/DropGenerator.h"
#include "economy/drops/DropItemPrefab.h"
#include "support/PlayerTest.h"

namespace scrap {
namespace {

class DropsTest : public PlayerTest {
protected:
    DropsTest() { StartInYard(); }

    /// Kills something that has this component, and hits its corpse once more.
    Object& Kill(const std::string& component, const std::string& fields) {
        Object& victim = Spawn(R"({"components": {"Damagable": {}, ")" + component + R"(": {)" + fields +
                               R"("dropTable": {"type": "DropTableData", "dropCount": 4, "dropItems": "Nail"}}}})");
        auto& health = victim.RequireComponent<Damagable>();
        health.Initialization(nullptr, BandType::AllEnemy, 1, 1);
        Play(0.1f);
        health.Damage(Player().GetObject(), 1);
        health.Damage(Player().GetObject(), 1);
        return victim;
    }

    const std::string thrown = R"("dropItemPrefab": "prefabs/pickups/dropped", "dropTimeout": 0.5, )";
};

TEST_F(DropsTest, WeightsRoundUpAndAnEmptyTableGivesGold) {
    const auto& generator = Singleton::GetSingleton<DropGenerator>();
    DropTableData table;
    table.dropItems.push_back({ResourceType::Rope, 0});
    // An entry of weight 0 cannot be drawn, so this table counts as empty.
    EXPECT_EQ(generator.GenerateDrop(table), ResourceType::Gold);

    table.dropItems.push_back({ResourceType::Brick, 0.3f});
    table.dropItems.push_back({ResourceType::Nail, 1.5f});
    int bricks = 0;
    for (int draw = 0; draw < 3000; ++draw) bricks += generator.GenerateDrop(table) == ResourceType::Brick;
    // The weights 0.3 and 1.5 become 1 and 2, which gives Brick a third of 3000 draws. Unrounded
    // it would be a sixth, about 500. The tolerance of 100 is nearly four standard deviations.
    EXPECT_NEAR(bricks, 1000, 100);
}

TEST_F(DropsTest, ADeathPaysOnce) {
    Kill("DeathDrop", "");
    // One payment is the dropCount of 4; paying for the corpse as well would make 8.
    RunScript("expect has Nail 4");
}

TEST_F(DropsTest, AThrownPickupOnlyShowsTheUnitThatWasCredited) {
    Kill("DeathAnimateDrop", thrown);
    // The Nail is there before the player reaches the pickup, and touching the pickup must not add
    // a second one.
    RunScript("wait 2 \n expect has Nail 1 \n teleport DroppedPickup \n wait 2.2 \n expect has Nail 1");
    EXPECT_EQ(Scenes::FindComponent<DropItemPrefab>(), nullptr);
}

TEST_F(DropsTest, TheUnitIsCreditedWhenTheThrowerIsGone) {
    // Destroyed before more time is played, so the credit cannot rely on the victim still being
    // there.
    Kill("DeathAnimateDrop", thrown).Destroy();
    RunScript("wait 1 \n expect has Nail 1");
    EXPECT_EQ(Scenes::FindComponent<DropItemPrefab>(), nullptr);
}

TEST_F(DropsTest, AThrowThatWaitsForTheMapIsNotLostToTheNext) {
    const std::string waiting = thrown + R"("dropWithDelay": false, )";
    Kill("DeathAnimateDrop", waiting);
    RunScript("wait 1 \n expect has Nail 0");
    Kill("DeathAnimateDrop", waiting);
    // The second throw lets the first one be credited, while its own unit is still waiting. Hence
    // 1 and neither 0 nor 2.
    RunScript("expect has Nail 1");
}

}  // namespace
}  // namespace scrap
