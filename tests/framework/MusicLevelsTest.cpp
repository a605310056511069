#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipe.h"
#include "framework/save/GlobalSaveData.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace scrap {
namespace {

/// What the music sounds like at the new game's volume.
constexpr double musicLoudness = -17.5;

struct Cue {
    std::string sound;
    /// The volume at which the game plays it.
    float volume = 1;
};

/// The cues a player must notice.
const std::vector<Cue> cues = {{"sounds/charge"}, {"sounds/tick"},  {"sounds/swing"},      {"sounds/hit"},
                               {"sounds/click"},  {"sounds/alarm"}, {"sounds/panel-open"}, {"sounds/panel-close"}};

struct MusicLevelsTest : EngineTest {
    /// The mix of `tune` from `from` s in, at a new game's volumes, with the cues one after the other, `spacing` s
    /// apart, each turned upside down when `isUpsideDown`.
    std::vector<float> MixWithCues(const std::string& tune, float from, float spacing, bool isUpsideDown) {
        Restart();
        Audio::SetSoundsVolume(GlobalSaveData::defaultSoundsVolume);
        Audio::SetMusicVolume(GlobalSaveData::defaultMusicVolume);
        Audio::Play(tune);
        Play(from);
        const auto file = std::filesystem::temp_directory_path() / fmt::format("scrapside-cues-{}.wav", ::getpid());
        Audio::RecordTo(file);
        for (const Cue& cue : cues) {
            std::string name = cue.sound;
            if (isUpsideDown) {
                Json recipe = Content::Load(cue.sound);
                for (Json& voice : recipe["voices"].EditArray()) {
                    voice["volume"] = -(voice.Find("volume") ? voice.At("volume").AsFloat() : Voice{}.volume);
                }
                name += "-upside-down";
                Content::Put(name, recipe.Dump());
            }
            Audio::Play(name, cue.volume);
            Play(spacing);
        }
        Audio::RecordTo("");
        const std::vector<std::int16_t> samples = ReadSamples(file, 44);
        std::filesystem::remove(file);
        std::vector<float> mix(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) mix[i] = static_cast<float>(samples[i]) / 32767;
        return mix;
    }
};

TEST_F(MusicLevelsTest, EveryTuneIsAsLoudAsTheOthersDenseCarriesOnAPhoneAndLeavesRoomForTheEffects) {
    const auto tunes = Content::List("sounds/music");
    ASSERT_GE(tunes.size(), 15u);
    for (const std::string& tune : tunes) {
        SCOPED_TRACE(tune);
        const std::vector<float> samples = SoundRecipe::Load(tune).Synthesise();
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        const float volume = GlobalSaveData::defaultMusicVolume;
        Loudness loudness, throughPhone(true);
        loudness.Add(samples, volume);
        throughPhone.Add(samples, volume);
        EXPECT_NEAR(loudness.Integrated(), musicLoudness, 1);
        // A phone's own speaker gives nothing below 400 Hz: the melody and the harmony must carry above it.
        EXPECT_LT(loudness.Integrated() - throughPhone.Integrated(), 4);
        const double peakLevel = 20 * std::log10(peak * volume);
        EXPECT_LT(peakLevel, -4);
        // Dense rather than spiky: loud enough without its beats' peaks taking all the room.
        EXPECT_LT(peakLevel - loudness.Integrated(), 13.5);
    }
}

TEST_F(MusicLevelsTest, TheCuesAPlayerMustNoticeStandAboveTheMusicInTheirMoment) {
    // The music gives way to a cue by its size and not its sign: mixed twice, the second time with every cue upside
    // down, half the sum of the two is the music as it sounds under the cues, and half the difference the cues.
    for (const char* tune : {"sounds/music/slum-2", "sounds/music/suburbs", "sounds/music/beach-3",
                             "sounds/music/china-town", "sounds/music/base-2"}) {
        SCOPED_TRACE(tune);
        // Into the loud part of each tune.
        constexpr float from = 26, spacing = 2.5f;
        const double limited = Audio::MixFigures().limitedSeconds;
        const std::vector<float> upright = MixWithCues(tune, from, spacing, false);
        const std::vector<float> upsideDown = MixWithCues(tune, from, spacing, true);
        // Where the limiter held the mix down, the two would not part cleanly; nor should it in play.
        EXPECT_EQ(Audio::MixFigures().limitedSeconds, limited);
        ASSERT_EQ(upright.size(), upsideDown.size());
        const auto each = static_cast<size_t>(spacing * SoundRecipe::sampleRate);
        for (size_t c = 0; c < cues.size(); ++c) {
            SCOPED_TRACE(cues[c].sound);
            std::vector<float> cueAlone, musicAlone;
            for (size_t i = c * each; i < std::min((c + 1) * each, upright.size()); ++i) {
                cueAlone.push_back((upright[i] - upsideDown[i]) / 2);
                musicAlone.push_back((upright[i] + upsideDown[i]) / 2);
            }
            Loudness cue, music;
            cue.Add(cueAlone);
            music.Add(musicAlone);
            // The cue's loudest 400 ms, against the music in the same 400 ms.
            const std::vector<double> cueMoments = cue.Moments(), musicMoments = music.Moments();
            ASSERT_FALSE(cueMoments.empty());
            const auto loudest = std::max_element(cueMoments.begin(), cueMoments.end()) - cueMoments.begin();
            EXPECT_GT(cueMoments[loudest], musicMoments[loudest] + 3);
        }
    }
}

}  // namespace
}  // namespace scrap
