#include "framework/save/GlobalSaveData.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace scrap {
namespace {

using MusicLevelsTest = EngineTest;

/// What the music sounds like at the new game's volume.
constexpr double musicLoudness = -21;

template <class Measure>
double LoudnessOf(const std::vector<float>& samples, float volume, bool throughPhone, Measure measure) {
    Loudness loudness(throughPhone);
    loudness.Add(samples, volume);
    return measure(loudness);
}

double Integrated(const std::vector<float>& samples, float volume, bool throughPhone = false) {
    return LoudnessOf(samples, volume, throughPhone, [](const Loudness& l) { return l.Integrated(); });
}

TEST_F(MusicLevelsTest, EveryTuneIsAsLoudAsTheOthersCarriesOnAPhoneAndLeavesRoomForTheEffects) {
    const auto tunes = Content::List("sounds/music");
    ASSERT_GE(tunes.size(), 15u);
    for (const std::string& tune : tunes) {
        SCOPED_TRACE(tune);
        const std::vector<float> samples = SoundRecipe::Load(tune).Synthesise();
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        const float volume = GlobalSaveData::defaultMusicVolume;
        const double loudness = Integrated(samples, volume);
        EXPECT_NEAR(loudness, musicLoudness, 1);
        // A phone's own speaker gives nothing below 400 Hz: the melody and the harmony must carry above it.
        EXPECT_LT(loudness - Integrated(samples, volume, true), 4);
        EXPECT_LT(20 * std::log10(peak * volume), -4);
    }
}

TEST_F(MusicLevelsTest, TheCuesAPlayerMustNoticeStandAboveTheMusic) {
    // The volume at which the game plays each.
    const std::vector<std::pair<std::string, float>> cues = {
        {"sounds/charge", 1}, {"sounds/tick", 1},  {"sounds/swing", 1},      {"sounds/hit", 1},
        {"sounds/click", 1},  {"sounds/alarm", 1}, {"sounds/panel-open", 1}, {"sounds/panel-close", 1}};
    for (const auto& [cue, volume] : cues) {
        SCOPED_TRACE(cue);
        std::vector<float> samples = SoundRecipe::Load(cue).Synthesise();
        // A short cue is heard within 400 ms of quiet.
        samples.resize(std::max<size_t>(samples.size(), SoundRecipe::sampleRate / 2));
        const double loudest = LoudnessOf(samples, volume * GlobalSaveData::defaultSoundsVolume, false,
                                          [](const Loudness& l) { return l.LoudestMoment(); });
        EXPECT_GT(loudest, musicLoudness + 3);
    }
}

}  // namespace
}  // namespace scrap
