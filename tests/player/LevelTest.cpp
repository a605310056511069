/*
 * Plays level-ups from the award of experience to the modifier that the player picks, and checks
 * the screen, the player's control and the store on the way. The fixture seeds a small level
 * table, so a test adds experience, lets game time pass and taps a choice. Remote text decides
 * what is on offer and has to be set before the game starts. One test kills a forked game in
 * mid-choice to see what the next start finds.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/modifiers/Modifiers.h"
#include "engine/core/Errors.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/hub/UIController.h"
#include "player/level/LevelUpWorldText.h"
#include "player/level/PlayerLevelController.h"
#include "player/level/PlayerLevelData.h"
#include "support/PlayerTest.h"
#include "support/TemporaryFolder.h"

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
    static bool IsChoiceOffered() { return Find<CanvasGroup>("LevelUp/Content").IsInteractable(); }
};

TEST_F(Levels, FollowTheStoredTable) {
    Start();
    auto& data = Assets::Load<PlayerLevelData>("player/levels");
    // AddXP takes a difference, so each row tops up what the rows before it left. Exactly 10 still
    // means level 0, while exactly 30 is already level 2. Past the end, 500 stays at 2, the
    // table's last index.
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
    // The first hit has killed it, so this one must not award another 3.
    enemy.Damage(5);
    EXPECT_THAT(Store::GetString("PlayerXP"), testing::HasSubstr(R"("playerXP":3)"));
}

TEST_F(Levels, SeveralAtOnceGiveOneChoiceFromAFaultyRemoteList) {
    StartWithChoices(R"({"upgrades":[
        {"playerLevel":2,"modifiers":[{"key":1,"addValue":1},{"key":10,"addValue":0.1},{"key":99,"addValue":1}]},
        {"playerLevel":2,"modifiers":[{"key":20,"addValue":3}]}]})");
    // 50 passes both 10 and 30 in one award, so the level goes from 0 to 2 and the label, which is
    // one higher, reads 3. Of the first entry for level 2 only key 10 becomes a choice (0.1 shows
    // as +10%), and the second entry adds none.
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
    // Comes 0.7 seconds after the tap that closed the first offer. Nothing left over from that
    // closing may hide the new panel, or the tap a second later finds no button.
    offer();
    Play(1);
    Tap("LevelUp/Choice1");
    EXPECT_FLOAT_EQ(Player().modifiers->data.extraDrop.Value(), 0.08f);
}

TEST_F(Levels, ASecondLevelIsAnnouncedAndChosenOnlyAfterTheFirst) {
    StartWithChoices(R"({"upgrades":[{"playerLevel":1,"modifiers":[{"key":20,"addValue":3}]},
                                     {"playerLevel":2,"modifiers":[{"key":20,"addValue":4}]}]})");
    const auto isTextFloating = [] { return Scenes::FindComponent<LevelUpWorldText>() != nullptr; };
    Level().AddXP(11);
    ASSERT_TRUE(PlayUntil(IsChoiceOffered, 3));
    Play(1.5f);
    // The first text has to be gone by now, or the check below could take it for a second one.
    ASSERT_FALSE(isTextFloating());

    // 11 + 20 = 31 passes the step at 30 while the first choice is still open, so the label must
    // stay at 2 until that choice is tapped.
    Level().AddXP(20);
    Play(2.5f);
    EXPECT_FALSE(isTextFloating());
    EXPECT_EQ(Find<Text>("LevelUp/Level").GetText(), "2");
    Tap("LevelUp/Choice1");
    ASSERT_TRUE(PlayUntil(isTextFloating, 2));
    EXPECT_FALSE(FindObject("LevelUp/Content").IsActive());
    ASSERT_TRUE(PlayUntil(IsChoiceOffered, 3));
    EXPECT_EQ(Find<Text>("LevelUp/Level").GetText(), "3");
    EXPECT_FALSE(Player().HasControl());
    Tap("LevelUp/Choice1");
    Play(1.5f);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_EQ(Player().modifiers->data.maxHp.Value(), 7);
    EXPECT_TRUE(Player().modifiers->OwedChoices().empty());
}

TEST_F(Levels, AChoiceOnScreenWhenTheGameIsKilledIsOfferedAtTheNextStart) {
    const TemporaryFolder save;
    options.saveFolder = save.path;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
        Errors::Guard({}, [&] {
            StartInYard();
            Level().AddXP(20);
            if (PlayUntil(IsChoiceOffered, 5) && write(ready[1], "!", 1) == 1) {
                // Keeps the choice on screen until SIGKILL comes, which leaves the game no chance
                // to save on its way out.
                for (;;) Play(1);
            }
        });
        _exit(1);
    }
    // The parent drops its copy of the write end: if the child ends without writing, read then
    // returns 0 instead of waiting for ever.
    close(ready[1]);
    char byte = 0;
    const bool wasOffered = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    ASSERT_TRUE(wasOffered);

    // The start has to live on the save folder alone; the fixture's PlayerXP record would bring
    // the experience back to 0.
    options.records.clear();
    Start();
    ASSERT_TRUE(PlayUntil(IsChoiceOffered, 5));
    EXPECT_EQ(Find<Text>("LevelUp/Level").GetText(), "2");
    EXPECT_FALSE(Player().HasControl());
    Tap("LevelUp/Choice1");
    Play(1.5f);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_TRUE(Player().modifiers->OwedChoices().empty());
    EXPECT_TRUE(Store::HasKey("Modifiers_Data"));
}

}  // namespace
}  // namespace scrap
