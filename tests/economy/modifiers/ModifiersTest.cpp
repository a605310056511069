/*
 * Checks the player's modifiers, from the stored values and their limits to the choices offered on
 * a level-up. Most of the tests set saved records or remote overrides where they need them, start
 * the game and then read the modifiers or the offered choices. One test adds up what the shipped
 * data can grant and holds it against the maximums, so a change of balance in the data can make it
 * fail.
 */
#include <map>
#include <set>

#include "economy/modifiers/Modifiers.h"
#include "engine/store/Store.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"
#include "player/level/PlayerLevelData.h"
#include "support/GameTest.h"

namespace scrap {
namespace {

using PlayerModifiers = GameTest;

TEST_F(PlayerModifiers, StopAtTheirStoredMaximumAndStillReport) {
    // Has to be in place before Start, which loads the modifiers from it.
    options.records["Modifiers_Data"] = R"({"maxHp":{"value":4,"maxValue":5}})";
    Start();
    Modifiers& modifiers = Find<Modifiers>();
    std::vector<float> reported;
    modifiers.data.maxHp.OnValueChanged.Subscribe(&modifiers, [&](float value) { reported.push_back(value); });
    // 4 plus 3 stops at the maximum of 5. The three steps give two reports: a step of 0 is silent,
    // but one that is cut off at the maximum still reports.
    for (const float step : {3, 0, 3}) modifiers.UpgradeModifier(ModifierKey::MaxHp, step);

    EXPECT_THAT(reported, testing::ElementsAre(5, 5));
    // The record held maxHp alone. The other modifiers are written out with their defaults.
    EXPECT_THAT(
        Store::GetString("Modifiers_Data"),
        testing::StartsWith(R"({"speed":{"value":1.0,"maxValue":1.4},"collectSpeed":{"value":1.0,"maxValue":10.0},)"
                            R"("maxHp":{"value":5.0,"maxValue":5.0},"armor":)"));
    EXPECT_EQ(modifiers.help->ConvertCollectSpeedToDamage(1.04f), 1);
    // The conversion goes in steps: from 1.04 to 1.05 the result jumps from 1 to 1.21.
    EXPECT_FLOAT_EQ(modifiers.help->ConvertCollectSpeedToDamage(1.05f), 1.21f);
}

TEST_F(PlayerModifiers, TheShippedChoicesHaveTheUsualValues) {
    Start();
    ModifiersUpgradesData& upgrades = *Find<Modifiers>().upgrades;
    const std::string shipped = upgrades.GetJson();
    EXPECT_THAT(shipped, testing::StartsWith(R"({"Info":"1 = None;\n10 = Speed;)"));
    // Applying the defaults over the loaded data must change nothing, which keeps the shipped data
    // and the defaults in the code from drifting apart.
    upgrades.ApplyAuthoringDefaults();
    EXPECT_EQ(upgrades.GetJson(), shipped);
}

TEST_F(PlayerModifiers, EveryLevelOffersThreeChoicesThatStillCountWhenAlwaysTaken) {
    Start();
    Modifiers& modifiers = Find<Modifiers>();
    auto& levels = Assets::Load<PlayerLevelData>("player/levels");
    // Far more experience than the levels ask for, so that CalculateLevel gives the last level,
    // the bound of the loop below.
    levels.AddXP(1e9f);
    const int lastLevel = levels.CalculateLevel();
    ASSERT_GT(lastLevel, 30);

    // What the statue grants comes on top of whatever the player chooses.
    std::map<ModifierKey, float> offered;
    RunScript("load Loc_Base");
    const Json statueLevels = Get("Statue", "Statue.levelsData");
    for (const Json& level : statueLevels.AsArray()) {
        const Json& upgrade = level.At("modifierUpgrade");
        const Json& key = upgrade.At("key");
        // The data may give a key by name or by number. A name has to be a known one, since the
        // parsed result is used without a check.
        offered[key.IsString() ? *ParseEnum<ModifierKey>(key.AsString()) : static_cast<ModifierKey>(key.AsInt())] +=
            upgrade.At("addValue").AsFloat();
    }
    for (int level = 1; level <= lastLevel; ++level) {
        SCOPED_TRACE(level);
        const ModifierUpgradeData* choices = modifiers.upgrades->GetUpgradesDataForLevel(level);
        ASSERT_TRUE(choices);
        // The entry must be the level's own and not one made for another level.
        ASSERT_EQ(choices->playerLevel, level);
        std::set<ModifierKey> keys;
        for (const ModifierUpgrade& choice : choices->modifiers) {
            keys.insert(choice.key);
            offered[choice.key] += choice.addValue;
            EXPECT_NE(choice.key, ModifierKey::Armor) << "nothing reads it";
            EXPECT_GT(choice.addValue, 0);
        }
        // The set drops repeats, so this asks for three different kinds and not just three
        // entries.
        EXPECT_EQ(keys.size(), 3u);
    }
    for (const auto& [key, total] : offered) {
        const Modifier& modifier = modifiers.GetModifierByKey(key);
        // The total assumes that a kind is taken each time it is offered, with the statue's share
        // on top. If it went past the maximum, a late choice would add less than it shows. The
        // small allowance absorbs the rounding of many float additions.
        EXPECT_LE(modifier.Value() + total, modifier.MaxValue() + 1e-4f) << NameOf(key);
    }
}

TEST_F(PlayerModifiers, ASpeedChoiceAddsWhatItsButtonShows) {
    Start();
    Find<Modifiers>().UpgradeModifier(ModifierKey::Speed, 0.04f);
    EXPECT_FLOAT_EQ(Find<Modifiers>().data.speed.Value(), 1.04f);
    // The modifier scales a base speed of 6, so 1.04 gives 6.24.
    EXPECT_FLOAT_EQ(Find<PlayerController>().playerMoveController->MoveSpeed, 6 * 1.04f);
}

TEST_F(PlayerModifiers, ARemoteLevelListedTwiceOffersItsFirstChoices) {
    options.remoteOverrides["ModifiersUpgradesData"] = R"({"upgrades": [
        {"playerLevel": 4, "modifiers": [{"key": 20, "addValue": 3}]},
        {"playerLevel": 4, "modifiers": [{"key": 50, "addValue": 0.03}]}]})";
    Start();
    const ModifierUpgradeData* choices = Find<Modifiers>().upgrades->GetUpgradesDataForLevel(4);
    ASSERT_TRUE(choices);
    ASSERT_EQ(choices->modifiers.size(), 1u);
    // Key 20 is MaxHp, from the first of the two entries for level 4; the second is neither merged
    // in nor preferred.
    EXPECT_EQ(choices->modifiers[0].key, ModifierKey::MaxHp);
}

TEST_F(PlayerModifiers, AChoiceAtItsMaximumGivesWayToAKindThatCanStillRise) {
    // Level 1 offers three kinds of its own. The other levels are the reserve from which its
    // places are filled once those can rise no further.
    options.remoteOverrides["ModifiersUpgradesData"] = R"({"upgrades": [
        {"playerLevel": 1, "modifiers": [{"key": 10, "addValue": 0.04}, {"key": 20, "addValue": 8}, {"key": 70, "addValue": 0.04}]},
        {"playerLevel": 2, "modifiers": [{"key": 40, "addValue": 0.05}, {"key": 70, "addValue": 0.05}, {"key": 50, "addValue": 0.04}]},
        {"playerLevel": 6, "modifiers": [{"key": 60, "addValue": 0.25}]}]})";
    using enum ModifierKey;
    const std::vector<std::pair<std::vector<ModifierKey>, std::vector<ModifierKey>>> cases{
        {{}, {Speed, MaxHp, ExtraDrop}},
        // The nearest level's kinds first, and none twice.
        {{Speed, MaxHp, AttackSpeed}, {AttackDamage, CollectSpeed, ExtraDrop}},
        {{Speed, MaxHp, AttackSpeed, AttackDamage, CollectSpeed}, {ExtraDrop}},
        {{Speed, MaxHp, AttackSpeed, AttackDamage, CollectSpeed, ExtraDrop}, {}},
    };
    // Each case takes more kinds to their maximum, on the same save.
    for (const auto& [atMaximum, offered] : cases) {
        Start();
        Modifiers& modifiers = Find<Modifiers>();
        // 1000 overshoots, and the value stops at its maximum. Kinds raised in an earlier case
        // simply stay there.
        for (const ModifierKey key : atMaximum) modifiers.UpgradeModifier(key, 1000);
        std::vector<ModifierKey> keys;
        for (const ModifierUpgrade& choice : modifiers.ChoicesForLevel(1)) keys.push_back(choice.key);
        EXPECT_EQ(keys, offered) << atMaximum.size();

        Find<UIController>().InvokeOnLevelUpAnimationEnd(1, {});
        Play(0.6f);
        // With nothing left to offer, the panel must not open, or the player would face an empty
        // choice.
        EXPECT_EQ(FindObject("LevelUp/Content").IsActive(), !offered.empty()) << atMaximum.size();
        // Ends this run, so that the next case can start the game afresh and load what was saved.
        Quit();
    }
}

}  // namespace
}  // namespace scrap
