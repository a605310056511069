#include "engine/audio/SoundRecipe.h"

#include <optional>
#include <sstream>

#include "engine/audio/Limiter.h"
#include "engine/core/Random.h"
#include "engine/serial/Content.h"

namespace scrap {
namespace {

constexpr float echoDelay = 0.15f;
/// How many echo delays a sound rings on past its last note.
constexpr size_t echoRounds = 4;
constexpr float sampleTime = 1.0f / SoundRecipe::sampleRate;

size_t SampleAt(float seconds) { return static_cast<size_t>(std::max(RoundToInt(seconds / sampleTime), 0)); }

/// The frequency of a note such as "A4" or "F#5".
float ParseNote(const std::string& note) {
    constexpr std::string_view scale = "C D EF G A B";
    constexpr int tuningNote = 4 * 12 + 9;
    const bool isSharp = note.size() == 3 && note[1] == '#';
    const size_t letter = note.size() == 2 || isSharp ? scale.find(note[0]) : scale.npos;
    if (letter == scale.npos || note.back() < '0' || note.back() > '9') {
        throw DataError(fmt::format("\"{}\" is not a note", note));
    }
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(letter) + (isSharp ? 1 : 0);
    return 440 * std::exp2(static_cast<float>(semitone - tuningNote) / 12);
}

/// sin(2 pi phase) by two parabolas, to within 0.1 % of full scale: the library's sine is the dearest part of a tune.
float Sine(float phase) {
    const float x = 0.5f - phase;
    const float y = 8 * x - 16 * x * std::abs(x);
    return 0.225f * (y * std::abs(y) - y) + y;
}

/// Rounds off a jump of the wave where the phase wraps, so that square and saw waves do not alias: `step` is the
/// phase that one sample moves.
float SmoothedJump(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillate(Wave wave, float phase, float step, RandomStream& noise) {
    switch (wave) {
        case Wave::Sine:
            return Sine(phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square:
            return (phase < 0.5f ? 1.0f : -1.0f) + SmoothedJump(phase, step) -
                   SmoothedJump(glm::fract(phase + 0.5f), step);
        case Wave::Saw:
            return 2 * phase - 1 - SmoothedJump(phase, step);
        case Wave::Noise:
            break;
    }
    return noise.Range(-1.0f, 1.0f);
}

/// How a note dies away, (1 - t) to the voice's power, worked out every few samples and joined by straight lines: the
/// power is the dearest part of making a tune.
struct Envelope {
    static constexpr size_t stride = 32;

    Envelope(float power, size_t count) : power(power), count(static_cast<float>(count)) { Next(0); }

    float At(size_t i) {
        if (i >= end) Next(i);
        return from + (to - from) * static_cast<float>(i - start) / stride;
    }

    void Next(size_t i) {
        start = i;
        end = i + stride;
        from = Value(start);
        to = Value(end);
    }

    float Value(size_t i) const { return std::pow(std::max(1 - static_cast<float>(i) / count, 0.0f), power); }

    float power, count;
    size_t start = 0, end = 0;
    float from = 1, to = 1;
};

/// Part of a sound, from sample `begin` to `end`.
struct Window {
    float* samples;
    size_t begin, end;
};

void AddNote(const Window& window, const Voice& voice, float frequency, float startTime) {
    const size_t first = SampleAt(startTime);
    const size_t count = SampleAt(voice.length);
    if (count == 0 || first >= window.end || first + count <= window.begin) return;
    // A note that began in an earlier window is played from its start again, unheard, to know where it has got to.
    const size_t last = std::min(count, window.end - first);
    RandomStream noise(first);
    Envelope decay(voice.decay, count);
    // The pitch slides evenly in semitones, so each sample bends it by the same ratio.
    const float bendStep = std::exp2(voice.slide / 12 / static_cast<float>(count));
    const float attackSamples = std::max(voice.attack, sampleTime) / sampleTime;
    float bend = 1;
    float phase = 0;
    float filtered = 0;
    for (size_t i = 0; i < last; ++i) {
        const float step = frequency * bend * sampleTime;
        phase = glm::fract(phase + step);
        const float follow = voice.lowPass > 0 ? 2 * pi * voice.lowPass * bend * sampleTime : 1;
        filtered = Lerp(filtered, Oscillate(voice.wave, phase, std::min(step, 0.5f), noise), follow);
        const float rise = std::min(static_cast<float>(i) / attackSamples, 1.0f);
        const float value = filtered * voice.volume * rise * decay.At(i);
        if (first + i >= window.begin) window.samples[first + i - window.begin] += value;
        bend *= bendStep;
    }
}

void AddVoice(const Window& window, const Voice& voice) {
    float time = voice.start;
    for (int round = 0; round < voice.repeat; ++round) {
        for (const auto& chord : voice.notes.steps) {
            for (const float frequency : chord) AddNote(window, voice, frequency, time);
            time += voice.step;
        }
    }
}

/// Its notes and the echo after them, before a loop wraps round.
size_t UnwrappedLength(const SoundRecipe& recipe) {
    size_t length = 0;
    for (const Voice& voice : recipe.voices) {
        const auto steps = voice.notes.steps.size() * static_cast<size_t>(std::max(voice.repeat, 0));
        if (steps == 0) continue;
        const float lastStart = voice.start + static_cast<float>(steps - 1) * voice.step;
        length = std::max(length, SampleAt(lastStart) + SampleAt(voice.length));
    }
    return length + (recipe.echo > 0 ? echoRounds * SampleAt(echoDelay) : 0);
}

/// Masters a tune as it is made, so that it is dense rather than spiky and every tune is as loud as the others. It
/// rides the level of each passage towards the tunes' loudness, judged over 400 ms around each sample, within a few
/// decibels either way so that a quiet bridge stays quieter; then it holds the beats' peaks under a ceiling, without
/// bending their waves. It gives each sample `delay` after it took it.
class Master {
public:
    static constexpr size_t window = SoundRecipe::sampleRate * 2 / 5;
    static constexpr size_t delay = window / 2 + Limiter::lookAhead;

    /// Takes a sample and gives the one `delay` before it.
    float Run(float sample) {
        const float old = ring[at];
        squares += static_cast<double>(sample) * sample - static_cast<double>(old) * old;
        ring[at] = sample;
        if (++at == window) at = 0;
        if (++sinceGain == gainStride) {
            sinceGain = 0;
            gainFrom = gainTo;
            gainTo = GainFor(squares / window);
        }
        const float centre = ring[at < window / 2 ? at + window / 2 : at - window / 2];
        const float gain = gainFrom + (gainTo - gainFrom) * static_cast<float>(sinceGain) / gainStride;
        bool isHolding = false;
        return limiter.Run(centre * gain, isHolding);
    }

private:
    /// The gain is worked out every few samples and joined by straight lines.
    static constexpr size_t gainStride = 32;
    /// The mean square of a passage as loud as a tune should be, and how far a passage is brought towards it.
    static constexpr float aim = -10, ride = 0.7f, mostCut = 9, mostBoost = 6;
    /// What its peaks come to, a little under full scale.
    static constexpr float ceiling = 0.95f;

    static float GainFor(double meanSquare) {
        const auto level = static_cast<float>(10 * std::log10(std::max(meanSquare, 1e-10)));
        return std::pow(10.0f, std::clamp((aim - level) * ride, -mostCut, mostBoost) / 20);
    }

    std::vector<float> ring = std::vector<float>(window);
    size_t at = 0;
    double squares = 0;
    size_t sinceGain = gainStride - 1;
    float gainFrom = 1, gainTo = 1;
    Limiter limiter{ceiling, 0.08f};
};

}  // namespace

void Melody::Read(const Json& json, ReadContext&) {
    steps.clear();
    std::istringstream words(json.AsString());
    for (std::string word; words >> word;) {
        std::vector<float>& chord = steps.emplace_back();
        std::istringstream notes(word == "-" ? "" : word);
        for (std::string note; std::getline(notes, note, '+');) chord.push_back(ParseNote(note));
    }
}

Json Melody::Write(WriteMode mode) const { return WriteValue(steps, mode); }

void Voice::Describe(Fields<Voice>& fields) {
    FIELDS(wave, notes, repeat, start, step, length, attack, decay, slide, lowPass, volume);
}

void SoundRecipe::Describe(Fields<SoundRecipe>& fields) {
    FIELDS(voices, echo, pitchSpread, loopLength, isMusic, ducksMusic);
}

SoundRecipe SoundRecipe::Load(const std::string& contentName) {
    const Json& file = Content::Load(contentName);
    try {
        return ReadAs<SoundRecipe>(file);
    } catch (const DataError& error) {
        RethrowIn(contentName, error);
    }
}

size_t SoundRecipe::Length() const { return SampleAt(loopLength) > 0 ? SampleAt(loopLength) : UnwrappedLength(*this); }

void SoundRecipe::Synthesise(const std::function<void(const float*, size_t)>& take, float windowSeconds) const {
    const size_t loop = SampleAt(loopLength);
    const size_t delay = SampleAt(echoDelay);
    const size_t total = UnwrappedLength(*this);
    // A window at a time, so that a long tune never lies here whole; a loop is made whole, to wrap round.
    const size_t windowSize =
        loop > 0 ? total : std::clamp<size_t>(SampleAt(windowSeconds), 1, std::max<size_t>(total, 1));
    // Before the window: the end of the last, for the echo to repeat.
    std::vector<float> buffer(delay + windowSize);
    // A tune is mastered; what the master holds back at the end comes out after the last window.
    std::optional<Master> master;
    if (isMusic && loop == 0) master.emplace();
    size_t toSkip = master ? Master::delay : 0;
    // In place: what comes out never lies ahead of what goes in.
    const auto putMastered = [&](float* samples, size_t count) {
        size_t out = 0;
        for (size_t i = 0; i < count; ++i) {
            const float sample = master->Run(samples[i]);
            if (toSkip > 0) {
                --toSkip;
            } else {
                samples[out++] = std::clamp(sample, -1.0f, 1.0f);
            }
        }
        if (out > 0) take(samples, out);
    };
    for (size_t begin = 0; begin < total; begin += windowSize) {
        const size_t end = std::min(total, begin + windowSize);
        size_t count = end - begin;
        float* samples = buffer.data() + delay;
        std::fill(samples, samples + count, 0.0f);
        for (const Voice& voice : voices) AddVoice({samples, begin, end}, voice);
        if (echo > 0) {
            for (size_t i = 0; i < count; ++i) samples[i] += buffer[i] * echo;
        }
        if (count >= delay) std::copy(samples + count - delay, samples + count, buffer.begin());
        if (loop > 0) {
            for (size_t i = loop; i < count; ++i) samples[i % loop] += samples[i];
            count = std::min(count, loop);
        }
        if (master) {
            putMastered(samples, count);
            continue;
        }
        for (size_t i = 0; i < count; ++i) samples[i] = std::tanh(samples[i]);
        take(samples, count);
    }
    if (master) {
        std::vector<float> silence(Master::delay);
        putMastered(silence.data(), silence.size());
    }
}

std::vector<float> SoundRecipe::Synthesise() const {
    std::vector<float> samples;
    samples.reserve(Length());
    Synthesise([&samples](const float* from, size_t count) { samples.insert(samples.end(), from, from + count); });
    return samples;
}

}  // namespace scrap
