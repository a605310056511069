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
    const float rise = 1 - std::exp(-1 / (releaseSeconds * SoundRecipe::sampleRate));
    keep = 1 - rise;
    held.fill(1);
}

inline float Limiter::Step(Release& now, float sample, float ceilingNow) {
    const float size = std::abs(sample);
    const float need = size > ceilingNow ? ceilingNow / size : 1;
    // The gain that every sample of the window ahead allows.
    return Follow(now, LeastNeed(need));
}

inline float Limiter::LeastNeed(float need) {
    const std::uint64_t now = taken++;
    while (runLength > 0 && run[(runStart + runLength - 1) % run.size()].need >= need) --runLength;
    run[(runStart + runLength++) % run.size()] = {now, need};
    if (run[runStart].at + run.size() <= now) runStart = (runStart + 1) % run.size(), --runLength;
    return run[runStart].need;
}

inline float Limiter::Follow(Release& now, float allowed) {
    // No faster rise than the release. Kept as the distance below 1, which shrinks to nothing, where the gain itself
    // would stall just short of 1.
    now.below = std::max(1 - allowed, now.below * keep);
    // So little that the gain is 1 all the same: from here on it would only linger among the denormals.
    if (1 - now.below == 1) now.below = 0;
    const float released = 1 - now.below;
    // Averaged over the look-ahead, the gain reaches each peak's need by the time that the peak comes out.
    now.heldSum += released - held[now.heldAt];
    held[now.heldAt] = released;
    if (++now.heldAt == held.size()) now.heldAt = 0;
    now.steadyFor = released == 1 ? std::min(now.steadyFor + 1, lookAhead) : 0;
    return Gain(now);
}

float Limiter::Gain(const Release& now) { return static_cast<float>(now.heldSum / lookAhead); }

float Limiter::Run(float sample, bool& isHolding, float ceilingNow) {
    const float gain = Step(release, sample, ceilingNow);
    isHolding = gain < holdingBelow;
    return delayed.Run(sample) * std::min(gain, 1.0f);
}

size_t Limiter::Run(float* samples, size_t count, const float* ceilings) {
    size_t holding = 0;
    Release now = release;
    gains.resize(count);
    float* blockGains = gains.data();
    if (IsClear() && IsUnder(samples, count, ceilings)) {
        // Nothing ahead to hold down: the window of needs stays full of ones, and only the newest counts.
        taken += count;
        run[0] = {taken - 1, 1};
        runStart = 0;
        runLength = 1;
        if (now.below == 0 && now.steadyFor >= lookAhead) {
            // And the gain all the way back: it only delays.
            release.heldAt = (now.heldAt + count) % held.size();
            const float gain = Gain(now);
            delayed.Run(samples, count);
            if (gain < 1) {
                for (size_t i = 0; i < count; ++i) samples[i] *= gain;
            }
            return gain < holdingBelow ? count : 0;
        }
        for (size_t i = 0; i < count; ++i) {
            const float gain = Follow(now, 1);
            if (gain < holdingBelow) ++holding;
            blockGains[i] = std::min(gain, 1.0f);
        }
    } else {
        for (size_t i = 0; i < count; ++i) {
            const float gain = Step(now, samples[i], ceilings ? ceilings[i] : ceiling);
            if (gain < holdingBelow) ++holding;
            blockGains[i] = std::min(gain, 1.0f);
        }
    }
    release = now;
    delayed.Run(samples, count);
    for (size_t i = 0; i < count; ++i) samples[i] *= blockGains[i];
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

}  // namespace scrap
