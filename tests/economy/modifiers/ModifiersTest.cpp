#include "economy/modifiers/Modifiers.h"
#include "engine/store/Store.h"
#include "support/GameTest.h"

namespace scrap {
namespace {

using PlayerModifiers = GameTest;

TEST_F(PlayerModifiers, StopAtTheirStoredMaximumAndStillReport) {
    options.records["Modifiers_Data"] = R"({"maxHp":{"value":4,"maxValue":5}})";
    Start();
    Modifiers& modifiers = Find<Modifiers>();
    std::vector<float> reported;
    modifiers.data.maxHp.OnValueChanged.Subscribe(&modifiers, [&](float value) { reported.push_back(value); });
    for (const float step : {3, 0, 3}) modifiers.UpgradeModifier(ModifierKey::MaxHp, step);

    EXPECT_THAT(reported, testing::ElementsAre(5, 5));
    EXPECT_THAT(
        Store::GetString("Modifiers_Data"),
        testing::StartsWith(R"({"speed":{"value":1.0,"maxValue":1.4},"collectSpeed":{"value":1.0,"maxValue":10.0},)"
                            R"("maxHp":{"value":5.0,"maxValue":5.0},"armor":)"));
    EXPECT_EQ(modifiers.help->ConvertCollectSpeedToDamage(1.04f), 1);
    EXPECT_FLOAT_EQ(modifiers.help->ConvertCollectSpeedToDamage(1.05f), 1.21f);
}

TEST_F(PlayerModifiers, TheShippedChoicesHaveTheUsualValues) {
    Start();
    ModifiersUpgradesData& upgrades = *Find<Modifiers>().upgrades;
    const std::string shipped = upgrades.GetJson();
    EXPECT_THAT(shipped, testing::StartsWith(R"({"Info":"1 = None;\n10 = Speed;)"));
    upgrades.ApplyAuthoringDefaults();
    EXPECT_EQ(upgrades.GetJson(), shipped);
}

TEST_F(PlayerModifiers, ARemoteLevelListedTwiceOffersItsFirstChoices) {
    options.remoteOverrides["ModifiersUpgradesData"] = R"({"upgrades": [
        {"playerLevel": 4, "modifiers": [{"key": 20, "addValue": 3}]},
        {"playerLevel": 4, "modifiers": [{"key": 50, "addValue": 0.03}]}]})";
    Start();
    const ModifierUpgradeData* choices = Find<Modifiers>().upgrades->GetUpgradesDataForLevel(4);
    ASSERT_TRUE(choices);
    ASSERT_EQ(choices->modifiers.size(), 1u);
    EXPECT_EQ(choices->modifiers[0].key, ModifierKey::MaxHp);
}

}  // namespace
}  // namespace scrap
