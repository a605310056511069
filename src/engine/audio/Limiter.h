#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace scrap {

/// Gives each sample back `length` samples after it took it.
template <size_t length>
class DelayLine {
public:
    float Run(float sample) {
        const float out = held[at];
        held[at] = sample;
        if (++at == length) at = 0;
        return out;
    }

    /// In place.
    void Run(float* samples, size_t count);

private:
    std::array<float, length> held{};
    size_t at = 0;
};

/// Holds the mix under its ceiling without bending its waves: it looks a little ahead, lowers the gain along a straight
/// line in time for a peak, and lets it back up slowly, so a rising wave is never flattened.
class Limiter {
public:
    explicit Limiter(float ceiling, float releaseSeconds = 0.1f);

    /// What it gives lags this much behind what it takes (5 ms).
    static constexpr size_t lookAhead = 220;

    /// Takes a sample and gives the one `lookAhead` before it; `isHolding` tells whether it held that one down.
    float Run(float sample, bool& isHolding) { return Run(sample, isHolding, ceiling); }

    /// The same, under a ceiling that may move from sample to sample.
    float Run(float sample, bool& isHolding, float ceilingNow);

    /// A block at a time, in place, under a ceiling for each sample or, without them, its own. Tells how many of the
    /// samples that it gives it held down.
    size_t Run(float* samples, size_t count, const float* ceilings = nullptr);

private:
    /// Where the gain has got to. Blocks work on a copy of it, which the samples that they write cannot overwrite.
    struct Release {
        float below = 0;
        double heldSum = lookAhead;
        size_t heldAt = 0;
        /// Samples in a row that the gain let through whole; once the look-ahead is full of them, all of `held` is 1.
        size_t steadyFor = lookAhead;
    };

    /// The gain for the sample that comes out as this one goes in.
    float Step(Release& release, float sample, float ceilingNow);
    /// The same, once the window ahead allows this gain.
    float Follow(Release& release, float allowed);
    /// The least need of the last `lookAhead` + 1 samples, kept as a rising run of needs, each with its sample's count,
    /// so that it costs no search.
    float LeastNeed(float need);
    /// Every need in the window is 1.
    bool IsClear() const { return runLength == 0 || run[runStart].need >= 1; }
    bool IsUnder(const float* samples, size_t count, const float* ceilings) const;
    static float Gain(const Release& release);

    struct Need {
        std::uint64_t at;
        float need;
    };

    float ceiling;
    /// How much of the distance below 1 each sample keeps.
    float keep;
    std::array<Need, lookAhead + 1> run{};
    size_t runStart = 0, runLength = 0;
    std::uint64_t taken = 0;
    std::array<float, lookAhead> held;
    Release release;
    DelayLine<lookAhead> delayed;
    std::vector<float> gains;
};

}  // namespace scrap
