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

TEST(LimiterTest, GivesTheSameWhateverTheBlocksItTakes) {
    // A quiet tone with two sudden loud bursts, each followed by more than the release takes to come all the way back,
    // so that the blocks meet peaks ahead, a gain on its way up and a gain back at 1; under its own ceiling and under
    // one that moves, as the effects' does.
    std::vector<float> in, moving;
    for (int i = 0; i < 4 * SoundRecipe::sampleRate; ++i) {
        const bool isLoud = (i > 10000 && i < 12000) || (i > 100000 && i < 100300);
        in.push_back((isLoud ? 1.5f : 0.3f) * std::sin(2 * std::numbers::pi_v<float> * 440 * i / 44100));
        moving.push_back(0.575f + 0.325f * std::sin(2 * std::numbers::pi_v<float> * 3 * i / 44100));
    }
    for (const float* ceilings : {static_cast<const float*>(nullptr), static_cast<const float*>(moving.data())}) {
        // Sample by sample, the whole reckoning each time.
        Limiter one(0.89f);
        std::vector<float> expected;
        size_t held = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            bool isHolding = false;
            expected.push_back(ceilings ? one.Run(in[i], isHolding, ceilings[i]) : one.Run(in[i], isHolding));
            held += isHolding;
        }
        EXPECT_GT(held, 2000u);
        if (!ceilings) {
            EXPECT_LT(held, 100000u) << "it lets go between the bursts";
        }
        for (const size_t block : {1ul, 7ul, 219ul, 220ul, 221ul, 735ul, 1024ul, 44100ul}) {
            Limiter limiter(0.89f);
            std::vector<float> out = in;
            size_t heldInBlocks = 0;
            for (size_t from = 0; from < out.size(); from += block) {
                const size_t count = std::min(block, out.size() - from);
                heldInBlocks += limiter.Run(out.data() + from, count, ceilings ? ceilings + from : nullptr);
            }
            EXPECT_EQ(heldInBlocks, held) << block;
            EXPECT_TRUE(out == expected) << block;
        }
    }
}

}  // namespace
}  // namespace scrap
