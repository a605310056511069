/*
 * Covers the lines that people speak and the bookkeeping of quests. The speech tests spawn a
 * speaker near the player, trigger lines and read the text shown after a measured time. The quest
 * test starts from a saved list, adds a quest that completes itself, and checks both the goods and
 * the saved list.
 */
#include "characters/people/TaxiDriverController.h"
#include "characters/quests/QuestController.h"
#include "characters/speech/DialogBable.h"
#include "engine/ui/Text.h"
#include "support/PlayerTest.h"

namespace scrap {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

class SpeechTest : public PlayerTest {
protected:
    void SpawnSpeaker(const std::string& prefab, Vector3 offset) {
        StartInYard();
        // The name is set beside the prefab, so the tests can look for "Speaker" whichever prefab
        // they use.
        Spawn(R"({"name": "Speaker", "prefab": ")" + prefab + R"("})").SetPosition(yard + offset);
    }

    static std::string Line() { return Find<Text>("Speaker/Speech").GetText(); }
};

TEST_F(SpeechTest, LinesTakeTurnsAndAnInterruptionGetsItsFullTime) {
    SpawnSpeaker("prefabs/people/bubble", Axis::right);
    auto& bubble = Find<DialogBable>("Speaker");
    // Hides the fixture's lookup by intent: the text of the bare bubble is found at "Speaker",
    // that of the driver at its child "Speech".
    const auto line = [] { return Find<Text>("Speaker").GetText(); };
    int ends = 0;
    bubble.OnDialogEnd.Subscribe(&bubble, [&] { ++ends; });

    bubble.AddDialog("one");
    bubble.AddDialog("two");
    Play(3);
    EXPECT_EQ(line(), "one");
    Play(2.4f);
    EXPECT_EQ(line(), "two");

    // The time of "two" runs out while the bubble pops up again.
    bubble.ClearDialogList();
    bubble.AddDialog("three");
    Play(3);
    EXPECT_EQ(line(), "three");
    // The first line has run out and the second was cut off, yet neither counts as an end. The
    // event comes once, when nothing is left to say.
    EXPECT_EQ(ends, 0);
    Play(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(FindObject("Speaker/Content").IsActive());
}

TEST_F(SpeechTest, ADriverWithABrokenTaxiMakesNoSmallTalk) {
    SpawnSpeaker("prefabs/people/driver", Axis::right);
    auto& driver = Find<TaxiDriverController>("Speaker");
    driver.OnBrokenTaxiInvoke();
    // Taken from the screen, so the test does not depend on which complaint was chosen.
    const std::string complaint = Line();
    driver.OnPlayerEnterInDriveAreaInvoke();
    driver.OnMoveStartInvoke();
    Play(1);
    EXPECT_EQ(Line(), complaint);

    driver.OnReapiredTaxiInvoke();
    Play(1);
    EXPECT_THAT(Line(), AnyOf(HasSubstr("purrs"), HasSubstr("roll")));
    // The same call left the complaint standing while the taxi was broken. Now it clears the line,
    // which shows that the repair has lifted the block.
    driver.OnMoveStartInvoke();
    Play(0.4f);
    EXPECT_EQ(Line(), "");
}

using QuestTest = PlayerTest;

TEST_F(QuestTest, AQuestThatCompletesByItselfPaysOnceAlthoughItsRewardMeetsItsCondition) {
    // Of these two only "apples" is in the store at the end: "forgotten" is dropped, and the
    // finished quest does not remain either.
    options.records["Quests"] = R"({"curQuestIdentifiicators": [{"questID": "forgotten"}, {"questID": "apples"}]})";
    Start();
    auto& quests = Find<QuestController>();
    const auto& definition = dynamic_cast<QuestBaseData&>(Assets::Create(Json::Parse(R"({
        "type": "CollectQuestData", "questIdentificator": "auto", "isAutoComplete": true,
        "targetResource": "Nail", "targetCount": 3, "rewardResource": {"Nail": 4}})")));
    quests.AddQuest(definition.Copy(), true);
    // 3 given and 4 as reward make 7. The reward alone reaches the target of 3 again, so a second
    // payment would show as 11.
    RunScript(R"(
        give Nail 3
        wait 2
        expect has Nail 7
        expect store Quests .curQuestIdentifiicators.size 1
        expect store Quests .curQuestIdentifiicators.0.questID apples)");
}

}  // namespace
}  // namespace scrap
