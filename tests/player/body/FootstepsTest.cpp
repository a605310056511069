/*
 * Synthesises the footstep sounds of four grounds and checks that each, at the default volumes, is
 * more than 2 dB louder than the slum music and more than 2 dB quieter than the median of the
 * other effects.
 */
#include "framework/save/GlobalSaveData.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using FootstepsTest = EngineTest;

float DecibelsOf(float level) { return 20 * std::log10(level); }

TEST_F(FootstepsTest, EveryGroundIsHeardOverTheMusicAndUnderTheOtherEffects) {
    std::vector<float> effects;
    for (const std::string& name : Content::List("sounds")) {
        const SoundRecipe recipe = SoundRecipe::Load(name);
        if (!recipe.isMusic && !name.starts_with("sounds/step-")) effects.push_back(LoudestRms(recipe.Synthesise()));
    }
    std::ranges::sort(effects);
    // With an even count this takes the upper of the two middle values. A median keeps one very
    // loud or quiet effect from shifting the limit.
    const float middleEffect = DecibelsOf(effects[effects.size() / 2] * GlobalSaveData::defaultSoundsVolume);
    const float music =
        DecibelsOf(Rms(SoundRecipe::Load("sounds/music/slum").Synthesise()) * GlobalSaveData::defaultMusicVolume);

    for (const char* ground : {"grass", "street", "wood", "sand"}) {
        SCOPED_TRACE(ground);
        const float step =
            DecibelsOf(LoudestRms(SoundRecipe::Load(fmt::format("sounds/step-{}", ground)).Synthesise()) *
                       GlobalSaveData::defaultSoundsVolume);
        EXPECT_GT(step, music + 2);
        EXPECT_LT(step, middleEffect - 2);
    }
}

}  // namespace
}  // namespace scrap
