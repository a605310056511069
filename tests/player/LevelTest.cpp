#include "economy/modifiers/Modifiers.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "framework/hub/UIController.h"
#include "player/level/PlayerLevelController.h"
#include "player/level/PlayerLevelData.h"
#include "support/PlayerTest.h"

namespace scrap {
namespace {

class Levels : public PlayerTest {
protected:
    Levels() {
        options.records["PlayerXP"] = R"({"levelsNeedData":[{"rankName":"A","needXP":10},{"rankName":"B","needXP":30},
                                          {"rankName":"C","needXP":60}],"playerXP":0})";
    }

    void StartWithChoices(const std::string& remoteText) {
        options.remoteOverrides["ModifiersUpgradesData"] = remoteText;
        StartInYard();
        RunScript("ads interstitials Unavailable");
    }

    static PlayerLevelController& Level() { return *Player().playerLevelController; }
};

TEST_F(Levels, FollowTheStoredTable) {
    Start();
    auto& data = Assets::Load<PlayerLevelData>("player/levels");
    for (const auto& [xp, level] : Table<float, int>{{10, 0}, {11, 1}, {29, 1}, {30, 2}, {500, 2}}) {
        data.AddXP(xp - data.PlayerXP());
        EXPECT_EQ(data.PlayerLevel(), level) << xp;
    }
}

TEST_F(Levels, AStoredTableThatIsTooShortGivesOnlyItsExperience) {
    options.records["PlayerXP"] = R"({"levelsNeedData":[],"playerXP":20})";
    Start();
    EXPECT_EQ(Level().PlayerXP(), 20);
    EXPECT_EQ(Level().PlayerLevel(), 1);
}

TEST_F(Levels, ACorpseAwardsNothing) {
    Start();
    auto& enemy =
        Spawn(R"({"components": {"Damagable": {}, "XpAdder": {"addXpValue": 3}}})").RequireComponent<Damagable>();
    enemy.Initialization(enemy, BandType::AllEnemy, 1, 1);
    Step();
    enemy.Damage(5);
    enemy.Damage(5);
    EXPECT_THAT(Store::GetString("PlayerXP"), testing::HasSubstr(R"("playerXP":3)"));
}

TEST_F(Levels, SeveralAtOnceGiveOneChoiceFromAFaultyRemoteList) {
    StartWithChoices(R"({"upgrades":[
        {"playerLevel":2,"modifiers":[{"key":1,"addValue":1},{"key":10,"addValue":0.1},{"key":99,"addValue":1}]},
        {"playerLevel":2,"modifiers":[{"key":20,"addValue":3}]}]})");
    Level().AddXP(50);
    Play(2.6f);
    EXPECT_FALSE(Player().HasControl());
    EXPECT_EQ(Find<Text>("LevelUp/Level").GetText(), "3");
    EXPECT_THAT(Find<Text>("LevelUp/Choice1/Label").GetText(), testing::HasSubstr("+10%"));
    EXPECT_FALSE(FindObject("LevelUp/Choice2").IsActive());

    Tap("LevelUp/Choice1");
    EXPECT_TRUE(Player().HasControl());
    RunScript(R"(expect calls "Player level up" .size 1)");
    Restart();
    EXPECT_FLOAT_EQ(Player().modifiers->data.speed.Value(), 1.1f);
    EXPECT_EQ(Level().PlayerLevel(), 2);
}

TEST_F(Levels, WithNothingToChooseControlComesBackByItself) {
    for (const char* remoteText : {R"({"UpgradesEnabled":false})", R"({"upgrades":[]})"}) {
        StartWithChoices(remoteText);
        Level().AddXP(20);
        Play(1.8f);
        EXPECT_FALSE(Player().HasControl()) << remoteText;
        Play(0.3f);
        EXPECT_TRUE(Player().HasControl()) << remoteText;
        Quit();
    }
}

TEST_F(Levels, AChoiceSoonAfterTheLastStaysOpen) {
    StartWithChoices("");
    const auto offer = [] { Find<UIController>().InvokeOnLevelUpAnimationEnd(1, {}); };
    offer();
    Play(0.6f);
    Tap("LevelUp/Choice1");
    Play(0.7f);
    offer();
    Play(1);
    Tap("LevelUp/Choice1");
    EXPECT_FLOAT_EQ(Player().modifiers->data.extraDrop.Value(), 0.08f);
}

}  // namespace
}  // namespace scrap
