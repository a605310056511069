/*
 * Runs the game and checks its sound: the order of the music, the volume slider and the loudness
 * of ordinary play. Two of the tests record the mix to a temporary file, measure its samples and
 * remove it; the other compares the volume in use with the stored settings.
 */
#include <set>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "support/AudioLevels.h"
#include "support/GameTest.h"
#include "support/Loudness.h"

namespace scrap {
namespace {

using GameSoundTest = GameTest;

TEST_F(GameSoundTest, DealsEveryTuneOfAPartBeforeOneComesAgainWithOnlyABreathBetween) {
    // The process number keeps test runs side by side from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("scrapside-music-{}.wav", ::getpid());
    // Has to be set before Start, so that the game finds the short tunes in place of its own.
    options.prepare = [] {
        // Short tunes, so that many turns pass.
        for (const auto& [name, note] : {std::pair("slum", "C4"), {"slum-2", "E4"}, {"slum-3", "G4"}}) {
            Content::Put(fmt::format("sounds/music/{}", name),
                         fmt::format(R"({{"isMusic": true, "voices": [{{"notes": "{}", "length": 3}}]}})", note));
        }
    };
    // The list of started sounds may already hold some, so only those from here on are looked at.
    const size_t before = Audio::Started().size();
    Start();
    Audio::RecordTo(file.string());
    Play(120);
    Audio::RecordTo("");
    std::vector<std::string> tunes;
    for (size_t i = before; i < Audio::Started().size(); ++i) {
        if (Audio::Started()[i].sound.starts_with("sounds/music/")) tunes.push_back(Audio::Started()[i].sound);
    }
    ASSERT_GE(tunes.size(), 12u);
    // Each deal of three holds all three, and a deal never begins with the tune that ended the last.
    for (size_t deal = 0; deal + 3 <= tunes.size(); deal += 3) {
        // An unfinished last deal is left out: of 13 tunes four deals are checked, and the last
        // tune is only compared with the one before it.
        EXPECT_EQ(std::set<std::string>(tunes.begin() + deal, tunes.begin() + deal + 3).size(), 3u) << deal;
    }
    for (size_t i = 1; i < tunes.size(); ++i) EXPECT_NE(tunes[i], tunes[i - 1]) << i;
    EXPECT_LT(LongestSilence(ReadSamples(file, 44)), 3);
    std::filesystem::remove(file);
}

TEST_F(GameSoundTest, AVolumeIsHeardWhileTheSliderIsDraggedAndStoredOnRelease) {
    Start();
    Tap("Settings/Open");
    Play(0.6f);
    const Vector2 from = ScreenPointOf(FindObject("Settings/Music/Slider"));
    Input::FeedPress(0, from);
    Step();
    // 400 pixels either way go to the ends of the slider, so the volumes are exactly 1 and 0.
    Input::FeedMove(0, from + Vector2(400, 0));
    Step(2);
    EXPECT_EQ(Audio::MusicVolume(), 1);
    EXPECT_EQ(Store::Peek("MusicSettings"), std::nullopt);
    Input::FeedMove(0, from - Vector2(400, 0));
    Step(2);
    EXPECT_EQ(Audio::MusicVolume(), 0);
    Input::FeedReleaseAll();
    Step(2);
    EXPECT_EQ(Store::Peek("MusicSettings"), R"({"currentValue":0.0})");
    EXPECT_EQ(Audio::MusicVolume(), 0);
}

TEST_F(GameSoundTest, ANewGamePlaysAboutAsLoudAsPhonesDoAndCarriesOnTheirSpeakers) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("scrapside-play-{}.wav", ::getpid());
    Start();
    // The figure is a running total, so the play below is judged by how much it adds.
    const double limited = Audio::MixFigures().limitedSeconds;
    Audio::RecordTo(file.string());
    // A newcomer walks round the slum and looks at the settings now and then.
    for (int round = 0; round < 4; ++round) {
        // Four sides of 3 s each walk a square; with the settings opened and closed a round takes
        // about 15 s.
        RunScript("stick 0 1 3 \n stick 1 0 3 \n stick 0 -1 3 \n stick -1 0 3");
        Tap("Settings/Open");
        Play(2);
        Tap("Settings/Open");
        Play(1);
    }
    Audio::RecordTo("");
    const std::vector<std::int16_t> samples = ReadSamples(file, 44);
    std::filesystem::remove(file);
    Loudness loudness, throughPhone(true);
    // Scales the 16-bit samples so that 32767 becomes 1.
    loudness.Add(samples, 1.0 / 32767);
    throughPhone.Add(samples, 1.0 / 32767);
    EXPECT_NEAR(loudness.Integrated(), -16.25, 0.75);
    EXPECT_LT(loudness.Integrated() - throughPhone.Integrated(), 4);
    EXPECT_LT(Audio::MixFigures().limitedSeconds - limited, 0.01);
}

}  // namespace
}  // namespace scrap
