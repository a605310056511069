#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/audio/SoundRecipe.h"

namespace scrap {

/// Holds the mix under its ceiling without bending its waves: it looks a little ahead, lowers the gain along a straight
/// line in time for a peak, and lets it back up slowly, so a rising wave is never flattened.
class Limiter {
public:
    explicit Limiter(float ceiling, float releaseSeconds = 0.1f)
        : ceiling(ceiling), release(1 - std::exp(-1 / (releaseSeconds * SoundRecipe::sampleRate))) {}

    /// What it gives lags this much behind what it takes (5 ms).
    static constexpr size_t lookAhead = 220;

    /// Takes a sample and gives the one `lookAhead` before it; `isHolding` tells whether it held that one down.
    float Run(float sample, bool& isHolding) { return Run(sample, isHolding, ceiling); }

    /// The same, under a ceiling that may move from sample to sample.
    float Run(float sample, bool& isHolding, float ceilingNow) {
        const float size = std::abs(sample);
        const float need = size > ceilingNow ? ceilingNow / size : 1;
        // The gain that every sample of the window ahead allows, and no faster rise than the release.
        const float allowed = LeastNeed(need);
        // Kept as the distance below 1, which shrinks to nothing, where the gain itself would stall just short of 1.
        below = std::max(1 - allowed, below * (1 - release));
        const float released = 1 - below;
        // Averaged over the look-ahead, the gain reaches each peak's need by the time that the peak comes out.
        heldSum += released - held[heldAt];
        held[heldAt] = released;
        const float out = delayed[heldAt];
        delayed[heldAt] = sample;
        heldAt = (heldAt + 1) % lookAhead;
        const auto gain = static_cast<float>(heldSum / lookAhead);
        // Below a tenth of a decibel nobody hears it, and the release takes long to come the whole way.
        isHolding = gain < 0.99f;
        return out * std::min(gain, 1.0f);
    }

private:
    /// The least need of the last `lookAhead` + 1 samples, kept as a rising run of needs, each with its sample's count,
    /// so that it costs no search.
    float LeastNeed(float need) {
        const std::uint64_t now = taken++;
        while (runLength > 0 && run[(runStart + runLength - 1) % run.size()].need >= need) --runLength;
        run[(runStart + runLength++) % run.size()] = {now, need};
        if (run[runStart].at + run.size() <= now) runStart = (runStart + 1) % run.size(), --runLength;
        return run[runStart].need;
    }

    struct Need {
        std::uint64_t at;
        float need;
    };

    float ceiling;
    float release;
    std::array<Need, lookAhead + 1> run{};
    size_t runStart = 0, runLength = 0;
    std::uint64_t taken = 0;
    std::array<float, lookAhead> held = Filled<lookAhead>(1);
    std::array<float, lookAhead> delayed{};
    size_t heldAt = 0;
    float below = 0;
    double heldSum = lookAhead;

    template <size_t n>
    static std::array<float, n> Filled(float value) {
        std::array<float, n> values;
        values.fill(value);
        return values;
    }
};

}  // namespace scrap
