#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/serial/Fields.h"

namespace scrap {

NAMED_ENUM(Wave, Sine, Triangle, Square, Saw, Noise);

/// A run of notes, one step each: "C5 E5 - C5+G5" has a rest and a chord.
struct Melody {
    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

    /// The frequencies that sound at each step.
    std::vector<std::vector<float>> steps{{440}};
};

/// One instrument of a sound. Times are in seconds.
struct Voice {
    static void Describe(Fields<Voice>& fields);

    Wave wave = Wave::Sine;
    Melody notes;
    int repeat = 1;
    float start = 0;
    float step = 0.1f;
    float length = 0.2f;
    float attack = 0.004f;
    /// A note dies away along (1 - t) to this power.
    float decay = 2;
    /// Semitones that the pitch and the filter move during a note.
    float slide = 0;
    /// In hertz; 0 is no filter.
    float lowPass = 0;
    float volume = 0.3f;
};

/// A file of content/sounds: how to synthesise one sound.
struct SoundRecipe {
    static constexpr int sampleRate = 44100;

    static void Describe(Fields<SoundRecipe>& fields);
    /// Reads "sounds/coin". Throws `DataError`.
    static SoundRecipe Load(const std::string& contentName);

    /// Mono samples between -1 and 1.
    std::vector<float> Synthesise() const;
    /// The same, handed over a piece at a time, so that a long tune is never held whole as it is made.
    void Synthesise(const std::function<void(const float*, size_t)>& take, float windowSeconds = 10) const;
    /// How many samples it has.
    size_t Length() const;

    std::vector<Voice> voices;
    /// The strength of a short, soft repeat.
    float echo = 0;
    /// Each play is up to this many semitones higher or lower.
    float pitchSpread = 0;
    /// Above 0 the sound loops with this length, and what rings past the end comes round.
    float loopLength = 0;
    /// Follows the music volume instead of the sounds volume.
    bool isMusic = false;
    /// Whether the music gives way while it sounds; soft sounds heard over and over, such as steps, leave it be.
    bool ducksMusic = true;
};

}  // namespace scrap
