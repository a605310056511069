/*
 * Checks the mix that comes out of Audio: levels, ducking, fades, the limit on voices, recordings
 * and the device thread. Tests start sounds by name and let frames go by, which is what moves the
 * mix on, save in the last test, where a device does it in real time. Results come from
 * Audio::MixFigures or from a WAV file recorded meanwhile. The figures can already hold earlier
 * sound, so a test that needs its own share reads them before and after.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipe.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using MixTest = EngineTest;

// Compares effects with each other by the loudest stretch of each as synthesised, before any
// mixing. Music is left out, as its level follows other rules.
TEST_F(MixTest, NoEffectIsMuchLouderThanTheRest) {
    std::vector<std::pair<float, std::string>> levels;
    for (const std::string& name : Content::List("sounds")) {
        const SoundRecipe recipe = SoundRecipe::Load(name);
        if (!recipe.isMusic) levels.emplace_back(LoudestRms(recipe.Synthesise()), name);
    }
    // With only a few effects the middle one would say little about the rest.
    ASSERT_GT(levels.size(), 20u);
    // Pairs sort by level first, so the entry in the middle holds the median.
    std::ranges::sort(levels);
    const float median = levels[levels.size() / 2].first;
    for (const auto& [level, name] : levels) {
        // At most 8 dB above the middle one; steps and rides may sit lower, but stay audible.
        EXPECT_LT(level, median * 2.5f) << name;
        // A fifth of the median is about 14 dB below it.
        EXPECT_GT(level, median / 5.0f) << name;
    }
}

TEST_F(MixTest, ManySoundsAtOnceDuckAndTheMixNeverClips) {
    const std::vector<std::string> loudest = {"sounds/boom", "sounds/hit",    "sounds/boss-down", "sounds/fanfare",
                                              "sounds/coin", "sounds/pickup", "sounds/alarm",     "sounds/victory"};
    const double before = Audio::MixFigures().seconds;
    Audio::Play("sounds/music/slum");
    // 300 frames at 60 a second are 5 s, with eight new effects in each frame on top of the tune.
    for (int frame = 0; frame < 300; ++frame) {
        for (const std::string& sound : loudest) Audio::Play(sound);
        Step();
    }
    const Audio::Figures figures = Audio::MixFigures();
    EXPECT_NEAR(figures.seconds - before, 5, 0.05);
    // Keeps the limits below from being met by a mix that is nearly silent.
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
    // The old tune counts as stopped in the very frame the new one starts, even though the change
    // is a cross-fade.
    EXPECT_FALSE(Audio::IsPlaying("sounds/music/slum"));
    EXPECT_TRUE(Audio::IsPlaying("sounds/music/beach"));
    Audio::Stop("sounds/engine");
    Play(2);
    EXPECT_EQ(Audio::MixFigures().clicks, clicks);
    // The two tunes and the engine make three starts; stopping a loop adds none. The assertion
    // also makes sure that there is a last entry to look at.
    ASSERT_EQ(Audio::Started().size(), before + 3);
    EXPECT_EQ(Audio::Started().back().sound, "sounds/music/beach");
}

/// The energy mixed while `play` runs, over its length: the mean square.
template <class F>
double MeanSquareWhile(F&& play) {
    const Audio::Figures before = Audio::MixFigures();
    play();
    const Audio::Figures after = Audio::MixFigures();
    // The rms covers all the time mixed so far, so its square times the seconds is a sum that can
    // be subtracted. With 0.5 over 2 s and then 0.4 over 4 s, the energies are 0.5 and 0.64, and
    // the 2 s between have a mean square of 0.07.
    const auto energy = [](const Audio::Figures& figures) { return figures.rms * figures.rms * figures.seconds; };
    // The callable has to let time pass, or this divides by zero.
    return (energy(after) - energy(before)) / (after.seconds - before.seconds);
}

TEST_F(MixTest, SoftRepeatedSoundsLeaveTheMusicBeButOthersDuckIt) {
    Content::Put("sounds/test-tune", R"({"isMusic": true, "voices": [{"notes": "A4", "length": 60, "decay": 0}]})");
    // Too short to count in the energy, but loud enough for a full duck.
    const std::string blip =
        R"("voices": [{"notes": "A6", "length": 0.002, "attack": 0.0001, "decay": 0, "volume": 0.3}])";
    Content::Put("sounds/test-soft", R"({"ducksMusic": false, )" + blip + "}");
    Content::Put("sounds/test-loud", "{" + blip + "}");
    Audio::Play("sounds/test-tune");
    // Lets the start of the tune go by, so that the measure of the tune alone has only its steady
    // tone.
    Play(2);
    const double alone = MeanSquareWhile([this] { Play(2); });
    const auto withEvery = [this](const std::string& sound) {
        return MeanSquareWhile([&] {
            // Eight steps of 0.25 s last as long as the 2 s measured for the tune alone.
            for (int step = 0; step < 8; ++step) {
                Audio::Play(sound);
                Play(0.25f);
            }
        });
    };
    EXPECT_NEAR(withEvery("sounds/test-soft") / alone, 1, 0.02);
    // 0.8 is a ratio of energies: the level has to fall to less than about 0.89 of what it was.
    EXPECT_LT(withEvery("sounds/test-loud") / alone, 0.8);
}

TEST_F(MixTest, AFullPoolGivesWayToMusicAndNewSounds) {
    const int clicks = Audio::MixFigures().clicks;
    for (int i = 0; i < 40; ++i) {
        // Each sound is a little louder than the one before, from 0.01 to 0.049, and has its own
        // name, since IsPlaying asks by name. At 10 s each, none has ended by itself when the
        // checks come, after some 0.8 s.
        Content::Put(fmt::format("sounds/test-long-{}", i),
                     fmt::format(R"({{"voices": [{{"notes": "A4", "length": 10, "volume": {}}}]}})", 0.01 + i * 0.001));
        Audio::Play(fmt::format("sounds/test-long-{}", i));
        Step();
    }
    Audio::Play("sounds/music/slum");
    Audio::Play("sounds/coin");
    Play(0.1f);
    EXPECT_TRUE(Audio::IsPlaying("sounds/music/slum"));
    EXPECT_TRUE(Audio::IsPlaying("sounds/coin"));
    EXPECT_TRUE(Audio::IsPlaying("sounds/test-long-39"));
    // The quietest, which are also the oldest here, gave way, and without a click.
    EXPECT_FALSE(Audio::IsPlaying("sounds/test-long-0"));
    // Music and coin came on top of 40 sounds, so the count only stays at 40 if others make room.
    EXPECT_LE(Audio::MixFigures().mostVoices, 40);
    EXPECT_EQ(Audio::MixFigures().clicks, clicks);
}

TEST_F(MixTest, AVolumeChangeIsHeardAtOnceAndWithoutAJump) {
    const auto file = std::filesystem::temp_directory_path() / "scrapside-volume-test.wav";
    // Without decay the tone keeps one level, so any change in its peaks comes from the volume.
    Content::Put("sounds/test-tune", R"({"isMusic": true, "voices": [{"notes": "A4", "length": 60, "decay": 0}]})");
    Audio::Play("sounds/test-tune");
    Play(2);
    // Recording starts just before the change, so the file begins with the old volume.
    Audio::RecordTo(file);
    Audio::SetMusicVolume(0.2f);
    // Two frames: the mix comes out 10 ms late, for the music to give way to an effect before the effect begins.
    Step(2);
    // Ends the recording before the file is read.
    Audio::RecordTo("");
    std::ifstream wav(file, std::ios::binary);
    // Two frames of 735 samples each, at 44100 samples and 60 frames a second.
    std::vector<std::int16_t> samples(1470);
    // Skips the WAV header of 44 bytes.
    wav.seekg(44);
    wav.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    std::filesystem::remove(file);
    // A4 peaks every 100 samples or so: the first ones fall only a little, the last are down to the new volume.
    const auto peakOf = [&](size_t from) {
        // A window of 110 samples is a little longer than one wave of A4, so it has a crest in it
        // wherever it begins.
        return *std::max_element(samples.begin() + static_cast<long>(from),
                                 samples.begin() + static_cast<long>(from) + 110);
    };
    const float before = peakOf(0), after = peakOf(samples.size() - 110);
    EXPECT_NEAR(after / before, 0.2f, 0.02f);
    for (size_t from = 0; from + 220 < samples.size(); from += 110) {
        // A drop to 0.2 in one go would leave a window at a fifth of the one before. A glide
        // spread over several windows stays above 0.4 at each step.
        EXPECT_GT(peakOf(from + 110), peakOf(from) * 0.4f) << "a jump at " << from;
    }
}

TEST_F(MixTest, ALoopFadesIn) {
    const auto file = std::filesystem::temp_directory_path() / "scrapside-loop-test.wav";
    Audio::RecordTo(file);
    Audio::Play("sounds/engine");
    Play(0.1f);
    Audio::Stop("sounds/engine");
    Audio::RecordTo("");
    const std::vector<std::int16_t> samples = ReadSamples(file, 44);
    std::filesystem::remove(file);
    ASSERT_GT(samples.size(), 441u);
    // The loop has to begin near zero: 0.002 of full scale is about 65 steps of a 16-bit sample.
    EXPECT_LT(std::abs(samples[0]), 32767 * 0.002);
    const auto loudest = [&](size_t from, size_t to) {
        // Compares sizes without their sign, as the largest swing may be below zero.
        return std::abs(*std::max_element(samples.begin() + static_cast<long>(from),
                                          samples.begin() + static_cast<long>(to),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    };
    // 44 samples are 1 ms, and 2646 to 3087 are the stretch from 60 to 70 ms.
    EXPECT_LT(loudest(0, 44), loudest(2646, 3087) / 10) << "the first millisecond against one 60 ms later";
}

TEST_F(MixTest, TheRecordingHoldsExactlyWhatWasMixed) {
    const auto file = std::filesystem::temp_directory_path() / "scrapside-mix-test.wav";
    Audio::RecordTo(file);
    const double before = Audio::MixFigures().seconds;
    Audio::Play("sounds/coin");
    Play(1);
    // The file is opened while the recording still runs, so its header has to be right at this
    // point and not only after the end.
    std::ifstream wav(file, std::ios::binary);
    std::string header(44, '\0');
    wav.read(header.data(), 44);
    EXPECT_EQ(header.substr(0, 4), "RIFF");
    EXPECT_EQ(header.substr(8, 8), "WAVEfmt ");
    std::uint32_t rate = 0, bytes = 0;
    // In this header the sample rate stands at byte 24 and the size of the sound data at byte 40,
    // each in four bytes.
    std::memcpy(&rate, &header[24], 4);
    std::memcpy(&bytes, &header[40], 4);
    EXPECT_EQ(rate, 44100u);
    const auto mixed = static_cast<std::uint32_t>(std::lround((Audio::MixFigures().seconds - before) * rate));
    // Two bytes a sample in one channel: one second gives 44100 samples and 88200 bytes.
    EXPECT_EQ(bytes, 2 * mixed);
    Audio::RecordTo("");
    EXPECT_EQ(std::filesystem::file_size(file), 44 + bytes);
    std::filesystem::remove(file);
}

/// SDL's disk driver takes the sound at a device's pace, on a thread of its own, while the game starts and changes
/// tunes, stops a loop in the frame it began, and quits and starts again with the device playing.
TEST_F(MixTest, TheDeviceMixesOnItsOwnThreadThroughTuneChangesAndRestarts) {
    // The process id keeps test runs at the same time from writing to one file.
    const auto played = std::filesystem::temp_directory_path() / fmt::format("scrapside-device-{}.raw", ::getpid());
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    const auto tune = [](const std::string& note) {
        return R"({"isMusic": true, "voices": [{"notes": ")" + note + R"(", "length": 20, "decay": 0}]})";
    };
    for (int run = 0; run < 3; ++run) {
        Content::Put("sounds/test-tune-a", tune("A4"));
        Content::Put("sounds/test-tune-b", tune("C5"));
        // Comes after the variables are set, since SDL looks at them when it picks its driver.
        Audio::OpenDevice();
        const double before = Audio::MixFigures().seconds;
        const auto start = std::chrono::steady_clock::now();
        Audio::Play("sounds/test-tune-a");
        Audio::Play("sounds/test-tune-b");
        Audio::Play("sounds/engine");
        Audio::Stop("sounds/engine");
        for (int frame = 0; frame < 20; ++frame) {
            Audio::Play(frame % 2 ? "sounds/coin" : "sounds/hit");
            if (frame == 10) Audio::Play("sounds/test-tune-a");
            Step();
            // Real time has to pass for the device to take sound: 20 frames with 40 ms of sleep
            // are at least 0.8 s, against 0.33 s on the game's clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
        // The frames' own clock says a third of a second; the device plays by the real one.
        EXPECT_NEAR(Audio::MixFigures().seconds - before, real.count(), 0.15);
        // The tunes are 20 s long, so one is still playing when the game goes down.
        Restart();
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(played);
}

}  // namespace
}  // namespace scrap
