#include "framework/save/GlobalSaveData.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using MusicLevelsTest = EngineTest;

float DecibelsOf(float level) { return 20 * std::log10(level * GlobalSaveData::defaultMusicVolume); }

TEST_F(MusicLevelsTest, EveryTuneIsAsLoudAsTheOthersAndLeavesRoomForTheEffects) {
    const auto tunes = Content::List("sounds/music");
    ASSERT_GE(tunes.size(), 15u);
    for (const std::string& tune : tunes) {
        SCOPED_TRACE(tune);
        const std::vector<float> samples = SoundRecipe::Load(tune).Synthesise();
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        EXPECT_NEAR(DecibelsOf(Rms(samples)), -27.5f, 0.75f);
        EXPECT_LT(DecibelsOf(peak), -8);
    }
}

}  // namespace
}  // namespace scrap
