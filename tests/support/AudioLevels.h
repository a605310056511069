#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace scrap {

/// The loudest 50 ms of a sound, as root mean square.
inline float LoudestRms(const std::vector<float>& samples) {
    constexpr size_t window = SoundRecipe::sampleRate / 20;
    float loudest = 0;
    for (size_t start = 0; start + window <= samples.size(); start += window / 2) {
        double squares = 0;
        for (size_t i = start; i < start + window; ++i) squares += samples[i] * samples[i];
        loudest = std::max(loudest, static_cast<float>(std::sqrt(squares / window)));
    }
    return loudest;
}

inline float Rms(const std::vector<float>& samples) {
    double squares = 0;
    for (const float sample : samples) squares += sample * sample;
    return static_cast<float>(std::sqrt(squares / static_cast<double>(std::max<size_t>(samples.size(), 1))));
}

}  // namespace scrap
