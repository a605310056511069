#include <numbers>

#include "engine/audio/SoundRecipe.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using SoundTest = EngineTest;

TEST_F(SoundTest, ShippedSoundsAreAudibleAndEndWithoutAClick) {
    const auto names = Content::List("sounds");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SoundRecipe recipe = SoundRecipe::Load(name);
        const std::vector<float> samples = recipe.Synthesise();
        const float peak = *std::max_element(samples.begin(), samples.end());
        EXPECT_GT(peak, 0.05f);
        // A tune is mastered to peaks just under full scale; its level in the mix is held by MusicLevelsTest.
        if (!recipe.isMusic) {
            EXPECT_LT(peak, 0.85f);
        }
        EXPECT_NEAR(samples.back(), recipe.loopLength > 0 ? samples.front() : 0, 0.02f);
    }
}

TEST_F(SoundTest, NotesSoundAtTheirPitchAndStep) {
    Content::Put("sounds/test", R"({"voices": [{"notes": "A4 - F#5", "step": 1, "length": 1}]})");
    const std::vector<float> samples = SoundRecipe::Load("sounds/test").Synthesise();
    std::vector<int> cyclesInSecond(4);
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] > 0 && samples[i] < 0) ++cyclesInSecond[i / SoundRecipe::sampleRate];
    }
    EXPECT_NEAR(cyclesInSecond[0], 440, 2);
    EXPECT_EQ(cyclesInSecond[1], 0);
    EXPECT_NEAR(cyclesInSecond[2], 740, 2);

    Content::Put("sounds/wrong", R"({"voices": [{"notes": "H4"}]})");
    EXPECT_THROW(SoundRecipe::Load("sounds/wrong"), DataError);
}

TEST_F(SoundTest, ATuneMadeInPiecesIsTheTuneMadeWhole) {
    const SoundRecipe tune = SoundRecipe::Load("sounds/music/slum");
    std::vector<float> pieces;
    tune.Synthesise([&pieces](const float* from, size_t count) { pieces.insert(pieces.end(), from, from + count); },
                    0.7f);
    std::vector<float> whole;
    tune.Synthesise([&whole](const float* from, size_t count) { whole.insert(whole.end(), from, from + count); }, 1000);
    ASSERT_EQ(pieces.size(), whole.size());
    EXPECT_EQ(pieces.size(), tune.Length());
    EXPECT_TRUE(pieces == whole);
    // Even a tune shorter than what its mastering holds back comes out whole.
    Content::Put("sounds/test-tune", R"({"isMusic": true, "voices": [{"notes": "A4", "length": 0.05}]})");
    const SoundRecipe blip = SoundRecipe::Load("sounds/test-tune");
    EXPECT_EQ(blip.Synthesise().size(), blip.Length());
}

TEST_F(SoundTest, ATuneIsLevelledAndHeldUnderFullScaleWithoutBendingItsWaves) {
    // Ten quiet seconds, then ten too loud for full scale, then a beat that sticks out.
    Content::Put("sounds/test-tune", R"({"isMusic": true, "voices": [
        {"notes": "A4", "length": 10, "decay": 0, "volume": 0.05},
        {"notes": "A4", "start": 10, "length": 10, "decay": 0, "volume": 1.5},
        {"notes": "A4", "start": 20, "length": 4, "decay": 0, "volume": 0.3},
        {"notes": "A5", "start": 22, "length": 0.05, "volume": 2}]})");
    const std::vector<float> samples = SoundRecipe::Load("sounds/test-tune").Synthesise();
    const auto part = [&samples](float from, float seconds) {
        const auto at = [](float time) { return static_cast<long>(time * SoundRecipe::sampleRate); };
        return std::vector<float>(samples.begin() + at(from), samples.begin() + at(from + seconds));
    };
    const std::vector<float> quiet = part(4, 4), loud = part(14, 4);
    // Brought closer to the loud part, but still quieter.
    EXPECT_GT(Rms(loud) / Rms(quiet), 1.5);
    EXPECT_LT(Rms(loud) / Rms(quiet), 30 / 2.0);
    // Levelled by its gain and not by a bend: the loud tone's third harmonic stays far under it.
    EXPECT_LT(20 * std::log10(LevelAt(loud, 3 * 440) / LevelAt(loud, 440)), -60);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_LT(peak, 0.96f);
    EXPECT_GT(peak, 0.9f);
}

TEST_F(SoundTest, SquareAndSawWavesDoNotAlias) {
    // A6 has a 27th harmonic past the top of what 44.1 kHz can hold, which would fold back to 3420 Hz.
    for (const char* wave : {"Saw", "Square"}) {
        SCOPED_TRACE(wave);
        Content::Put("sounds/test", fmt::format(R"({{"voices": [{{"wave": "{}", "notes": "A6", "length": 1,
                                                     "decay": 0, "volume": 0.1}}]}})",
                                                wave));
        const std::vector<float> samples = SoundRecipe::Load("sounds/test").Synthesise();
        const double fundamental = LevelAt(samples, 1760), folded = LevelAt(samples, 27 * 1760.0 - 44100);
        EXPECT_LT(20 * std::log10(folded / fundamental), -45);
    }
}

}  // namespace
}  // namespace scrap
