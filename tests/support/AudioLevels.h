/*
 * Measures sounds for tests: loudness and the strength of one frequency on float samples, and
 * silence on 16-bit samples read back from a file. The functions keep no state. ReadSamples feeds
 * FirstSound and LongestSilence, which take the samples as one channel at SoundRecipe::sampleRate.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace scrap {

/// The loudest 50 ms of a sound, as root mean square.
inline float LoudestRms(const std::vector<float>& samples) {
    constexpr size_t window = SoundRecipe::sampleRate / 20;
    float loudest = 0;
    // Windows overlap by half, so a short burst on the border of one lies inside the next. A sound
    // shorter than one window gives 0.
    for (size_t start = 0; start + window <= samples.size(); start += window / 2) {
        double squares = 0;
        for (size_t i = start; i < start + window; ++i) squares += samples[i] * samples[i];
        loudest = std::max(loudest, static_cast<float>(std::sqrt(squares / window)));
    }
    return loudest;
}

/// The level of one frequency, by Goertzel's filter.
inline double LevelAt(const std::vector<float>& samples, double frequency) {
    const double w = 2 * std::numbers::pi * frequency / SoundRecipe::sampleRate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (const float sample : samples) {
        const double s0 = sample + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Dividing by the length makes sounds of different lengths comparable; a steady sine of
    // amplitude 1 gives about 0.5.
    return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<double>(samples.size());
}

inline float Rms(const std::vector<float>& samples) {
    double squares = 0;
    for (const float sample : samples) squares += sample * sample;
    // The divisor is at least 1, so an empty sound gives 0.
    return static_cast<float>(std::sqrt(squares / static_cast<double>(std::max<size_t>(samples.size(), 1))));
}

/// 16-bit samples from a file, past its first `skipBytes` (44 for the game's WAV files).
inline std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file, size_t skipBytes) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that is missing or no longer than `skipBytes` gives no samples, and an odd last byte
    // is dropped: 49 bytes past a skip of 44 make 2 samples.
    std::vector<std::int16_t> samples(bytes.size() > skipBytes ? (bytes.size() - skipBytes) / 2 : 0);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + skipBytes, samples.size() * 2);
    return samples;
}

// Gives the size when all samples are zero, so LongestSilence then has nothing to walk and returns
// 0.
inline size_t FirstSound(const std::vector<std::int16_t>& samples) {
    return static_cast<size_t>(std::ranges::find_if(samples, [](std::int16_t s) { return s != 0; }) - samples.begin());
}

/// The longest run of exact zeros after the first sound, in seconds.
inline double LongestSilence(const std::vector<std::int16_t>& samples) {
    size_t longest = 0, run = 0;
    // Silence before the first sound is left out, but silence at the end counts.
    for (size_t i = FirstSound(samples); i < samples.size(); ++i) {
        run = samples[i] == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<double>(longest) / SoundRecipe::sampleRate;
}

}  // namespace scrap
