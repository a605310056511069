#include <numbers>

#include "engine/audio/Limiter.h"
#include "support/AudioLevels.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

TEST(LimiterTest, HoldsASuddenLoudToneUnderItsCeilingWithoutFlatteningIt) {
    // 500 Hz at 1.5, out of silence, as a pile-up of effects comes.
    constexpr int onset = 4410;
    Limiter limiter(0.89f);
    std::vector<float> out;
    int held = 0;
    for (int i = 0; i < SoundRecipe::sampleRate; ++i) {
        const float level = i < onset || i > 40000 ? 0 : 1.5f;
        bool isHolding = false;
        out.push_back(limiter.Run(level * std::sin(2 * std::numbers::pi_v<float> * 500 * i / 44100), isHolding));
        held += isHolding;
    }
    EXPECT_GT(held, 30000);
    bool isHolding = true;
    for (int i = 0; i < SoundRecipe::sampleRate; ++i) limiter.Run(0.1f, isHolding);
    EXPECT_FALSE(isHolding) << "a second after the tone it lets the mix be";
    EXPECT_LE(*std::max_element(out.begin(), out.end()), 0.89f + 1e-5f);
    // Its first 20 ms, and later: no odd harmonics, as flattened tops would make.
    for (const size_t from : {onset + Limiter::lookAhead, 30000ul}) {
        const std::vector<float> part(out.begin() + static_cast<long>(from),
                                      out.begin() + static_cast<long>(from) + 882);
        EXPECT_LT(20 * std::log10(LevelAt(part, 1500) / LevelAt(part, 500)), -60) << from;
    }
}

}  // namespace
}  // namespace scrap
