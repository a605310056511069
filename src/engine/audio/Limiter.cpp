#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/SoundRecipe.h"

namespace scrap {
namespace {

/// Below a tenth of a decibel nobody hears it, and the release takes long to come the whole way.
constexpr float holdingBelow = 0.99f;

}  // namespace

template <size_t length>
void DelayLine<length>::Run(float* samples, size_t count) {
    if (count < length) {
        for (size_t i = 0; i < count; ++i) samples[i] = Run(samples[i]);
        return;
    }
    std::array<float, length> next;
    std::copy(samples + count - length, samples + count, next.begin());
    std::memmove(samples + length, samples, (count - length) * sizeof(float));
    const auto split = static_cast<std::ptrdiff_t>(at);
    std::copy(held.begin() + split, held.end(), samples);
    std::copy(held.begin(), held.begin() + split, samples + (length - at));
    held = next;
    at = 0;
}

template class DelayLine<Limiter::lookAhead>;

Limiter::Limiter(float ceiling, float releaseSeconds) : ceiling(ceiling) {
    const float release = 1 - std::exp(-1 / (releaseSeconds * SoundRecipe::sampleRate));
    keep = 1 - release;
    held.fill(1);
}

float Limiter::Run(float sample, bool& isHolding, float ceilingNow) {
    const float gain = Step(sample, ceilingNow);
    isHolding = gain < holdingBelow;
    return delayed.Run(sample) * std::min(gain, 1.0f);
}

size_t Limiter::Run(float* samples, size_t count, const float* ceilings) {
    size_t holding = 0;
    if (IsClear() && IsUnder(samples, count, ceilings)) {
        // Nothing ahead to hold down: the window of needs stays full of ones, and only the newest counts.
        taken += count;
        run[0] = {taken - 1, 1};
        runStart = 0;
        runLength = 1;
        if (below == 0 && steadyFor >= lookAhead) {
            // And the gain all the way back: it only delays.
            heldAt = (heldAt + count) % held.size();
            const float gain = Gain();
            delayed.Run(samples, count);
            if (gain < 1) {
                for (size_t i = 0; i < count; ++i) samples[i] *= gain;
            }
            return gain < holdingBelow ? count : 0;
        }
        gains.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const float gain = Follow(1);
            if (gain < holdingBelow) ++holding;
            gains[i] = std::min(gain, 1.0f);
        }
    } else {
        gains.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const float gain = Step(samples[i], ceilings ? ceilings[i] : ceiling);
            if (gain < holdingBelow) ++holding;
            gains[i] = std::min(gain, 1.0f);
        }
    }
    delayed.Run(samples, count);
    for (size_t i = 0; i < count; ++i) samples[i] *= gains[i];
    return holding;
}

bool Limiter::IsUnder(const float* samples, size_t count, const float* ceilings) const {
    int isOver = 0;
    if (ceilings) {
        for (size_t i = 0; i < count; ++i) isOver |= std::abs(samples[i]) > ceilings[i];
    } else {
        for (size_t i = 0; i < count; ++i) isOver |= std::abs(samples[i]) > ceiling;
    }
    return !isOver;
}

float Limiter::Step(float sample, float ceilingNow) {
    const float size = std::abs(sample);
    const float need = size > ceilingNow ? ceilingNow / size : 1;
    // The gain that every sample of the window ahead allows.
    return Follow(LeastNeed(need));
}

float Limiter::LeastNeed(float need) {
    const std::uint64_t now = taken++;
    while (runLength > 0 && run[(runStart + runLength - 1) % run.size()].need >= need) --runLength;
    run[(runStart + runLength++) % run.size()] = {now, need};
    if (run[runStart].at + run.size() <= now) runStart = (runStart + 1) % run.size(), --runLength;
    return run[runStart].need;
}

float Limiter::Follow(float allowed) {
    // No faster rise than the release. Kept as the distance below 1, which shrinks to nothing, where the gain itself
    // would stall just short of 1.
    below = std::max(1 - allowed, below * keep);
    // So little that the gain is 1 all the same: from here on it would only linger among the denormals.
    if (1 - below == 1) below = 0;
    const float released = 1 - below;
    // Averaged over the look-ahead, the gain reaches each peak's need by the time that the peak comes out.
    heldSum += released - held[heldAt];
    held[heldAt] = released;
    if (++heldAt == held.size()) heldAt = 0;
    steadyFor = released == 1 ? std::min(steadyFor + 1, lookAhead) : 0;
    return Gain();
}

float Limiter::Gain() const { return static_cast<float>(heldSum / lookAhead); }

}  // namespace scrap
