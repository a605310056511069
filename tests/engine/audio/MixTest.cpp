#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipe.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using MixTest = EngineTest;

TEST_F(MixTest, NoEffectIsMuchLouderThanTheRest) {
    std::vector<std::pair<float, std::string>> levels;
    for (const std::string& name : Content::List("sounds")) {
        const SoundRecipe recipe = SoundRecipe::Load(name);
        if (!recipe.isMusic) levels.emplace_back(LoudestRms(recipe.Synthesise()), name);
    }
    ASSERT_GT(levels.size(), 20u);
    std::ranges::sort(levels);
    const float median = levels[levels.size() / 2].first;
    for (const auto& [level, name] : levels) {
        // At most 8 dB above the middle one; steps and rides may sit lower, but stay audible.
        EXPECT_LT(level, median * 2.5f) << name;
        EXPECT_GT(level, median / 5.0f) << name;
    }
}

TEST_F(MixTest, ManySoundsAtOnceDuckAndTheMixNeverClips) {
    const std::vector<std::string> loudest = {"sounds/boom", "sounds/hit",    "sounds/boss-down", "sounds/fanfare",
                                              "sounds/coin", "sounds/pickup", "sounds/alarm",     "sounds/victory"};
    const double before = Audio::MixFigures().seconds;
    Audio::Play("sounds/music/slum");
    for (int frame = 0; frame < 300; ++frame) {
        for (const std::string& sound : loudest) Audio::Play(sound);
        Step();
    }
    const Audio::Figures figures = Audio::MixFigures();
    EXPECT_NEAR(figures.seconds - before, 5, 0.05);
    EXPECT_GT(figures.loudestRms, 0.1f);
    EXPECT_LE(figures.peak, 0.9f);
    EXPECT_EQ(figures.clipped, 0);
    EXPECT_EQ(figures.clicks, 0);
}

TEST_F(MixTest, TunesCrossFadeAndLoopsStopWithoutAClick) {
    const size_t before = Audio::Started().size();
    const int clicks = Audio::MixFigures().clicks;
    Audio::Play("sounds/music/slum");
    Audio::Play("sounds/engine");
    Play(2);
    Audio::Play("sounds/music/beach");
    EXPECT_FALSE(Audio::IsPlaying("sounds/music/slum"));
    EXPECT_TRUE(Audio::IsPlaying("sounds/music/beach"));
    Audio::Stop("sounds/engine");
    Play(2);
    EXPECT_EQ(Audio::MixFigures().clicks, clicks);
    ASSERT_EQ(Audio::Started().size(), before + 3);
    EXPECT_EQ(Audio::Started().back().sound, "sounds/music/beach");
}

TEST_F(MixTest, TheRecordingHoldsExactlyWhatWasMixed) {
    const auto file = std::filesystem::temp_directory_path() / "scrapside-mix-test.wav";
    Audio::RecordTo(file);
    const double before = Audio::MixFigures().seconds;
    Audio::Play("sounds/coin");
    Play(1);
    std::ifstream wav(file, std::ios::binary);
    std::string header(44, '\0');
    wav.read(header.data(), 44);
    EXPECT_EQ(header.substr(0, 4), "RIFF");
    EXPECT_EQ(header.substr(8, 8), "WAVEfmt ");
    std::uint32_t rate = 0, bytes = 0;
    std::memcpy(&rate, &header[24], 4);
    std::memcpy(&bytes, &header[40], 4);
    EXPECT_EQ(rate, 44100u);
    const auto mixed = static_cast<std::uint32_t>(std::lround((Audio::MixFigures().seconds - before) * rate));
    EXPECT_EQ(bytes, 2 * mixed);
    Audio::RecordTo("");
    EXPECT_EQ(std::filesystem::file_size(file), 44 + bytes);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace scrap
