#include "engine/audio/Audio.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/Limiter.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/serial/Content.h"

namespace scrap::Audio {
namespace {

constexpr int rate = SoundRecipe::sampleRate;
/// At most this many sound at once; a few more slots let those that give way fade out.
constexpr size_t voiceCount = 32;
constexpr size_t voiceSlots = voiceCount + 8;
constexpr float giveWayFade = 0.005f;
/// The device asks for this many samples at a time (23 ms).
constexpr Uint16 deviceBlock = 1024;
/// What the device has played is kept this long for the game to record and measure, however long a frame lasts.
constexpr size_t mostPlayedKept = rate * 20;
/// A burst of pickups would otherwise pile up into one loud click.
constexpr double shortestRepeat = 0.06;
/// A sound started again within this time varies in level.
constexpr double quickRepeat = 1;
constexpr float tuneFade = 1.5f;
constexpr float loopFade = 0.03f;
/// Where a voice may begin or end without a click.
constexpr float silentEdge = 0.02f;

/// All effects together stay under this level: a hundred coins duck rather than pile up.
constexpr float effectsCeiling = 0.7f;
/// What the whole mix never passes (-1 dBFS).
constexpr float mixCeiling = 0.89f;
/// How far the music gives way while effects sound.
constexpr float musicDuck = 0.45f;
constexpr float duckFullAt = 0.3f;
constexpr float rmsWindow = 0.05f;

float Falloff(float seconds) { return std::exp(-1.0f / (seconds * rate)); }

/// How fast the level of the effects that duck falls after a peak, and how fast the music gives way and comes back.
const float levelFalloff = Falloff(0.15f);
/// The music has given way by the time that the effect comes out of its ceiling.
const float duckRise = 1 - Falloff(0.0015f);
const float duckFalloff = Falloff(0.4f);

using Samples = std::vector<std::int16_t>;

/// One sound, ready to mix, and the strides through it that give its pitches: the mix reads it faster or slower,
/// rather than keeping a copy for each pitch.
struct Takes {
    Samples samples;
    std::vector<double> strides;
};
using SharedTakes = std::shared_ptr<const Takes>;

SharedTakes MakeTakes(const SoundRecipe& recipe) {
    auto takes = std::make_shared<Takes>();
    takes->samples.reserve(recipe.Length() + 1);
    recipe.Synthesise([&takes](const float* from, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            takes->samples.push_back(static_cast<std::int16_t>(std::clamp(from[i], -1.0f, 1.0f) * 32767));
        }
    });
    // Room for the last sample to be read between it and the next.
    takes->samples.push_back(takes->samples.empty() ? 0 : takes->samples.back());
    const int variants = recipe.pitchSpread > 0 && !recipe.isMusic ? 2 : 0;
    for (int i = -variants; i <= variants; ++i) {
        takes->strides.push_back(std::exp2(recipe.pitchSpread * static_cast<float>(i) / 2 / 12));
    }
    return takes;
}

/// What a recipe sounds like depends on nothing but its text, so one process makes it once, whatever the run.
/// Tunes are long: they are made on a worker thread, and only those still heard are kept, from frame to frame.
struct TakesCache {
    std::shared_future<SharedTakes> Get(const std::string& text, const SoundRecipe& recipe) {
        std::lock_guard lock(mutex);
        auto found = made.find(text);
        if (found != made.end()) return found->second.takes;
        const auto policy = recipe.isMusic ? std::launch::async : std::launch::deferred;
        auto takes = std::async(policy, [recipe] { return MakeTakes(recipe); }).share();
        made.emplace(text, Entry{takes, recipe.isMusic});
        return takes;
    }

    struct Entry {
        bool IsUnheardTune() const {
            return isMusic && takes.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
                   takes.get().use_count() == 1;
        }

        std::shared_future<SharedTakes> takes;
        bool isMusic = false;
    };

    /// A tune takes megabytes: one that has faded out is let go at once. The caller frees them, where no lock waits.
    std::vector<Entry> TakeUnheardTunes() {
        std::lock_guard lock(mutex);
        std::vector<Entry> unheard;
        for (auto entry = made.begin(); entry != made.end();) {
            if (entry->second.IsUnheardTune()) {
                unheard.push_back(std::move(entry->second));
                entry = made.erase(entry);
            } else {
                ++entry;
            }
        }
        return unheard;
    }

    std::mutex mutex;
    std::map<std::string, Entry> made;
};

TakesCache& Cache() {
    static TakesCache cache;
    return cache;
}

/// Writes the mix as it is made; the header always tells the length so far.
struct Recording {
    ~Recording() { Close(); }

    void Close() {
        if (file) std::fclose(std::exchange(file, nullptr));
        written = 0;
    }

    void Open(const std::string& path) {
        if (file && path == openPath) return;
        Close();
        if (path.empty()) return;
        openPath = path;
        file = std::fopen(path.c_str(), "wb");
        if (!file) throw std::runtime_error("cannot write " + path);
        WriteHeader();
    }

    void Write(const Samples& samples) {
        if (!file || samples.empty()) return;
        std::fwrite(samples.data(), sizeof(std::int16_t), samples.size(), file);
        written += samples.size();
        WriteHeader();
        std::fseek(file, 0, SEEK_END);
    }

    void WriteHeader() {
        // A file past 4 GB (13.5 hours) says it is as long as its header can say, rather than wrapping round.
        constexpr std::uint64_t mostBytes = std::numeric_limits<std::uint32_t>::max() - 36;
        const auto dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(written * 2, mostBytes));
        const std::uint32_t riffBytes = 36 + dataBytes;
        const std::uint32_t formatBytes = 16, sampleRate = rate, byteRate = rate * 2;
        const std::uint16_t pcm = 1, channels = 1, blockAlign = 2, bits = 16;
        std::fseek(file, 0, SEEK_SET);
        std::fwrite("RIFF", 1, 4, file);
        std::fwrite(&riffBytes, 4, 1, file);
        std::fwrite("WAVEfmt ", 1, 8, file);
        for (const std::uint32_t word : {formatBytes}) std::fwrite(&word, 4, 1, file);
        for (const std::uint16_t half : {pcm, channels}) std::fwrite(&half, 2, 1, file);
        for (const std::uint32_t word : {sampleRate, byteRate}) std::fwrite(&word, 4, 1, file);
        for (const std::uint16_t half : {blockAlign, bits}) std::fwrite(&half, 2, 1, file);
        std::fwrite("data", 1, 4, file);
        std::fwrite(&dataBytes, 4, 1, file);
    }

    std::FILE* file = nullptr;
    std::string openPath;
    std::uint64_t written = 0;
};

/// What has been put out. Like the recording, it outlives runs, so that a restart goes on with it.
struct Output {
    Recording recording;
    std::vector<Start> started;
    Figures figures;
    std::uint64_t samples = 0;
    /// Sums of squares, kept in whole samples, exactly.
    std::uint64_t squares = 0;
    std::uint64_t windowSquares = 0;
    size_t windowLength = 0;
    bool hasSounded = false;
    std::uint64_t silence = 0;
};

Output& TheOutput() {
    static Output output;
    return output;
}

Recording& TheRecording() { return TheOutput().recording; }

struct Sound {
    SoundRecipe recipe;
    std::string text;
    double lastStart = -quickRepeat;
    size_t lastPitch = 0;
};

struct Voice {
    /// Only the game's side looks at the sound itself; the mix needs no more than the flags beside it.
    const Sound* sound = nullptr;
    std::shared_future<SharedTakes> pending;
    SharedTakes takes;
    size_t pitch = 0;
    /// Where it has got to in its takes, between samples at another pitch.
    double at = 0;
    float volume = 1;
    float fade = 1;
    float fadeTarget = 1;
    float fadeStep = 0;
    bool isMusic = false;
    bool loops = false;
    bool ducksMusic = true;
    bool hasBegun = false;

    bool IsFree() const { return !sound; }
    bool IsStopping() const { return fadeTarget <= 0; }

    void FadeTo(float target, float seconds) {
        fadeTarget = target;
        fadeStep = seconds > 0 ? 1 / (seconds * rate) : 1;
    }

    /// How loud what is left of it will be, roughly: a sound near its end is nearly gone.
    float Remaining() const {
        const float left = takes ? 1 - static_cast<float>(at / static_cast<double>(takes->samples.size())) : 1;
        return volume * fade * (loops ? 1 : left);
    }
};

/// A bus volume that follows its setting over a few milliseconds, so that a change never clicks.
struct Gain {
    void MoveOn() {
        if (current != target) {
            current =
                current < target ? std::min(current + volumeRamp, target) : std::max(current - volumeRamp, target);
        }
    }

    static constexpr float volumeRamp = 1.0f / (0.01f * rate);
    float target = 1;
    float current = 1;
};

/// The voices and what the mix carries from one block to the next. With a device the device's own thread mixes, so a
/// long frame never starves it; the game only takes the lock for a moment to start or stop a voice, and never while it
/// makes a sound, so the device never waits on a frame.
/// What the mix counts as it goes, for the figures.
struct Counts {
    int clicks = 0;
    int mostVoices = 0;
    std::uint64_t limited = 0;
};

/// A block of one kind of voices. It is cleared only when a voice goes to it: most blocks have no effects.
struct Bus {
    /// To add to.
    float* Take(size_t count) {
        if (!isUsed) {
            samples.assign(count, 0);
            isUsed = true;
        }
        return samples.data();
    }

    /// For a voice that fills the whole block while no other has come to it: there is nothing to clear.
    float* Cover(size_t count) {
        samples.resize(count);
        isUsed = true;
        return samples.data();
    }

    std::vector<float> samples;
    bool isUsed = false;
};

struct Mixer {
    ~Mixer() {
        if (device) SDL_CloseAudioDevice(device);
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool hasDriver = false;
    SDL_AudioDeviceID device = 0;
    std::map<std::string, Sound> sounds;
    RandomStream random;
    double realTime = 0;
    std::uint64_t made = 0;
    /// What the frame mixes, kept from frame to frame.
    Samples frameSamples;

    std::mutex mutex;
    // Guarded by the mutex from here on.
    Gain soundsVolume;
    Gain musicVolume;
    std::array<Voice, voiceSlots> voices;
    Bus effects, softEffects, music;
    /// The buses together, before the limiter; the music's gain and the effects' ceiling for each sample.
    std::vector<float> mixed, musicGains, ceilings;
    /// The effects come out of their ceiling a little late, and the music waits as long, so that it gives way to an
    /// effect just before the effect begins.
    Limiter effectsLimiter{effectsCeiling, 0.05f};
    DelayLine<Limiter::lookAhead> musicDelay;
    float duckLevel = 0;
    Limiter limiter{mixCeiling};
    float musicGain = 1;
    /// Counted since the game last looked.
    Counts counts;
    /// What the device has played since the game last looked.
    Samples played;
};

Mixer& TheMixer() { return RunLocal<Mixer>(); }

Sound& SoundNamed(const std::string& name) {
    auto& sounds = TheMixer().sounds;
    auto found = sounds.find(name);
    if (found != sounds.end()) return found->second;
    Sound sound{SoundRecipe::Load(name), Content::Load(name).Dump()};
    return sounds.emplace(name, std::move(sound)).first->second;
}

/// The takes of a voice, once they are made. Without a device the mix waits for them, so that it stays the same from
/// run to run; the device's thread never waits. Only tunes are made while they play: effects are made before they
/// start.
const Takes* TakesOf(Voice& voice, bool mayWait) {
    if (!voice.takes) {
        if (!mayWait && voice.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        voice.takes = voice.pending.get();
        voice.pending = {};
    }
    return voice.takes.get();
}

void CountEdge(Mixer& mixer, float sample) {
    if (std::abs(sample) > silentEdge) ++mixer.counts.clicks;
}

/// Adds one voice to its bus; false once it has ended.
bool MixVoice(Mixer& mixer, Voice& voice, Bus& bus, size_t count) {
    // Stopped before it was first heard, as a tune is when the next one starts before it is made: it is over, and
    // would otherwise play its whole length in silence, holding its voice and its takes.
    if (voice.IsStopping() && voice.fade <= 0) return false;
    const Takes* takes = TakesOf(voice, !mixer.device);
    if (!takes) return true;
    const Samples& samples = takes->samples;
    const double stride = takes->strides[voice.pitch];
    // The last sample is there only to be read towards.
    const size_t end = samples.size() - 1;
    // The bus volumes come in later, sample by sample, and only count here for the clicks.
    const float volume = voice.volume / 32767;
    const float heard = volume * (voice.isMusic ? mixer.musicVolume.target : mixer.soundsVolume.target);
    if (!std::exchange(voice.hasBegun, true)) CountEdge(mixer, samples.front() * heard * voice.fade);
    size_t i = 0;
    while (i < count) {
        if (voice.at >= static_cast<double>(end)) {
            if (!voice.loops) {
                CountEdge(mixer, samples[end] * heard * voice.fade);
                return false;
            }
            voice.at = 0;
        }
        if (stride == 1 && voice.fade == voice.fadeTarget) {
            // The common case: a steady voice at its own pitch, as fast as the loop can go.
            const auto position = static_cast<size_t>(voice.at);
            const size_t run = std::min(count - i, end - position);
            const std::int16_t* from = samples.data() + position;
            const float gain = volume * voice.fade;
            if (run == count && !bus.isUsed) {
                float* into = bus.Cover(count);
                for (size_t k = 0; k < run; ++k) into[k] = static_cast<float>(from[k]) * gain;
            } else {
                float* into = bus.Take(count) + i;
                for (size_t k = 0; k < run; ++k) into[k] += static_cast<float>(from[k]) * gain;
            }
            i += run;
            voice.at += static_cast<double>(run);
            continue;
        }
        // At another pitch, read between its samples, or fading in or out: a sample at a time.
        float* into = bus.Take(count);
        const std::int16_t* data = samples.data();
        const auto last = static_cast<double>(end);
        const float target = voice.fadeTarget, step = voice.fadeStep;
        double at = voice.at;
        float fade = voice.fade;
        const auto read = [data](double position) {
            // As a signed number, which the processor converts to in one step.
            const auto index = static_cast<std::int64_t>(position);
            const float between = static_cast<float>(position - static_cast<double>(index));
            const auto from = static_cast<float>(data[index]);
            return from + (static_cast<float>(data[index + 1]) - from) * between;
        };
        if (fade == target) {
            for (; i < count && at < last; ++i, at += stride) into[i] += read(at) * volume * fade;
        } else {
            for (; i < count && at < last && fade != target; ++i, at += stride) {
                fade = fade < target ? std::min(fade + step, target) : std::max(fade - step, target);
                if (fade <= 0) return false;
                into[i] += read(at) * volume * fade;
            }
        }
        voice.at = at;
        voice.fade = fade;
    }
    return true;
}

float DuckFor(float duckLevel) { return 1 - musicDuck * std::min(duckLevel / duckFullAt, 1.0f); }

/// The music gives way quickly and comes back slowly.
float NextMusicGain(float musicGain, float duck) {
    return duck < musicGain ? Lerp(musicGain, duck, duckRise) : duck + (musicGain - duck) * duckFalloff;
}

/// The music's gain for each sample. Where no effect ducks it and it is back at its own level, that is one gain for the
/// whole block.
void FollowDucking(Mixer& mixer, bool hasLoudEffects, size_t count) {
    float* gains = mixer.musicGains.data();
    float musicGain = mixer.musicGain;
    if (!hasLoudEffects && mixer.duckLevel == 0 && NextMusicGain(musicGain, 1) == musicGain) {
        std::fill(gains, gains + count, musicGain);
        return;
    }
    const float* loudEffects = mixer.effects.Take(count);
    const float soundsVolume = mixer.soundsVolume.current;
    float duckLevel = mixer.duckLevel;
    for (size_t i = 0; i < count; ++i) {
        duckLevel = std::max(std::abs(loudEffects[i] * soundsVolume), duckLevel * levelFalloff);
        musicGain = NextMusicGain(musicGain, DuckFor(duckLevel));
        gains[i] = musicGain;
    }
    // A level whose duck rounds to none can no longer change what is heard: it starts again from nothing, so that the
    // next block can take the steady way.
    mixer.duckLevel = DuckFor(duckLevel) == 1 ? 0 : duckLevel;
    mixer.musicGain = musicGain;
}

/// The effects leave the music its room under the mix's ceiling: an effect on a loud beat gives way a little, rather
/// than the whole mix, music and all, at every step.
float CeilingOfEffects(float effects, float music, float musicGain) {
    const float room = mixCeiling * 0.97f - std::copysign(1.0f, effects) * music * musicGain;
    return std::clamp(room, 0.05f, effectsCeiling);
}

/// Sets the effects over the music: the music bus is left holding the music at its volume, the soft effects' bus all
/// the effects at theirs, and each sample's music gain and effects' ceiling beside them.
void Balance(Mixer& mixer, size_t count) {
    mixer.musicGains.resize(count);
    mixer.ceilings.resize(count);
    const bool hasLoudEffects = mixer.effects.isUsed;
    const float* loudEffects = mixer.effects.Take(count);
    float* effects = mixer.softEffects.Take(count);
    float* music = mixer.music.Take(count);
    float* gains = mixer.musicGains.data();
    float* ceilings = mixer.ceilings.data();
    if (mixer.soundsVolume.current != mixer.soundsVolume.target ||
        mixer.musicVolume.current != mixer.musicVolume.target) {
        // While a volume moves, everything goes sample by sample.
        for (size_t i = 0; i < count; ++i) {
            mixer.soundsVolume.MoveOn();
            mixer.musicVolume.MoveOn();
            const float loud = loudEffects[i] * mixer.soundsVolume.current;
            mixer.duckLevel = std::max(std::abs(loud), mixer.duckLevel * levelFalloff);
            mixer.musicGain = NextMusicGain(mixer.musicGain, DuckFor(mixer.duckLevel));
            gains[i] = mixer.musicGain;
            music[i] *= mixer.musicVolume.current;
            effects[i] = loud + effects[i] * mixer.soundsVolume.current;
            ceilings[i] = CeilingOfEffects(effects[i], music[i], gains[i]);
        }
        return;
    }
    FollowDucking(mixer, hasLoudEffects, count);
    const float soundsVolume = mixer.soundsVolume.current, musicVolume = mixer.musicVolume.current;
    for (size_t i = 0; i < count; ++i) {
        music[i] *= musicVolume;
        effects[i] = loudEffects[i] * soundsVolume + effects[i] * soundsVolume;
        ceilings[i] = CeilingOfEffects(effects[i], music[i], gains[i]);
    }
}

/// Effects above the music, under a ceiling of their own; the whole under a limiter that never lets it clip. The
/// mixer's lock is held.
void MixSamples(Mixer& mixer, std::int16_t* out, size_t count) {
    for (Bus* bus : {&mixer.effects, &mixer.softEffects, &mixer.music}) bus->isUsed = false;
    int sounding = 0;
    for (Voice& voice : mixer.voices) {
        if (voice.IsFree()) continue;
        ++sounding;
        Bus& bus = voice.isMusic ? mixer.music : voice.ducksMusic ? mixer.effects : mixer.softEffects;
        if (!MixVoice(mixer, voice, bus, count)) voice = {};
    }
    mixer.counts.mostVoices = std::max(mixer.counts.mostVoices, sounding);
    Balance(mixer, count);
    float* effects = mixer.softEffects.samples.data();
    float* music = mixer.music.samples.data();
    const float* gains = mixer.musicGains.data();
    mixer.effectsLimiter.Run(effects, count, mixer.ceilings.data());
    mixer.musicDelay.Run(music, count);
    mixer.mixed.resize(count);
    for (size_t i = 0; i < count; ++i) mixer.mixed[i] = effects[i] + music[i] * gains[i];
    mixer.counts.limited += mixer.limiter.Run(mixer.mixed.data(), count);
    const float* mixed = mixer.mixed.data();
    for (size_t i = 0; i < count; ++i) {
        const float scaled = std::clamp(mixed[i], -1.0f, 1.0f) * 32767;
        out[i] = static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
    }
}

/// The device's thread asks for the next block.
void SDLCALL FillDevice(void* userData, Uint8* stream, int bytes) {
    Mixer& mixer = *static_cast<Mixer*>(userData);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const auto count = static_cast<size_t>(bytes) / sizeof(std::int16_t);
    std::lock_guard lock(mixer.mutex);
    MixSamples(mixer, out, count);
    // Kept for the game to record and measure; a game that has stopped looking for minutes loses the oldest.
    if (mixer.played.size() + count > mostPlayedKept) mixer.played.clear();
    mixer.played.insert(mixer.played.end(), out, out + count);
}

/// The least size of a sample, in whole samples, that counts as full scale.
const int fullScale = [] {
    int size = 32768;
    while (static_cast<float>(size - 1) / 32767 >= 32767.0f / 32768) --size;
    return size;
}();

/// Sets the longest silence by the runs of zeros among the samples, where there are any.
void MeasureSilence(Output& output, const std::int16_t* from, const std::int16_t* end) {
    while (from != end) {
        const std::int16_t* zero = std::find(from, end, 0);
        if (zero != from) {
            output.hasSounded = true;
            output.silence = 0;
        }
        from = std::find_if(zero, end, [](std::int16_t value) { return value != 0; });
        if (output.hasSounded && from != zero) {
            output.silence += static_cast<std::uint64_t>(from - zero);
            output.figures.longestSilence =
                std::max(output.figures.longestSilence, static_cast<double>(output.silence) / rate);
        }
    }
}

void Measure(const Samples& samples) {
    Output& output = TheOutput();
    Figures& figures = output.figures;
    constexpr auto window = static_cast<size_t>(rmsWindow * rate);
    // Kept to the samples' own width, so that the loop takes many at once.
    std::int16_t highest = 0, lowest = 0;
    std::uint16_t hasZero = 0;
    for (const std::int16_t value : samples) {
        highest = value > highest ? value : highest;
        lowest = value < lowest ? value : lowest;
        hasZero |= value == 0;
    }
    const int peak = std::max<int>(highest, -lowest);
    if (peak >= fullScale) {
        figures.clipped += static_cast<int>(std::ranges::count_if(
            samples, [](std::int16_t value) { return std::abs(static_cast<int>(value)) >= fullScale; }));
    }
    for (size_t from = 0; from < samples.size();) {
        const size_t to = std::min(samples.size(), from + window - output.windowLength);
        std::uint64_t squares = 0;
        for (size_t i = from; i < to; ++i) squares += static_cast<std::uint64_t>(samples[i] * samples[i]);
        output.squares += squares;
        output.windowSquares += squares;
        output.windowLength += to - from;
        if (output.windowLength == window) {
            const double rms = std::sqrt(static_cast<double>(output.windowSquares) / window) / 32767;
            figures.loudestRms = std::max(figures.loudestRms, static_cast<float>(rms));
            output.windowSquares = 0;
            output.windowLength = 0;
        }
        from = to;
    }
    figures.peak = std::max(figures.peak, static_cast<float>(peak) / 32767);
    if (hasZero) {
        MeasureSilence(output, samples.data(), samples.data() + samples.size());
    } else if (!samples.empty()) {
        output.hasSounded = true;
        output.silence = 0;
    }
    output.samples += samples.size();
    figures.seconds = static_cast<double>(output.samples) / rate;
    const double meanSquare =
        static_cast<double>(output.squares) / static_cast<double>(std::max<std::uint64_t>(output.samples, 1));
    figures.rms = static_cast<float>(std::sqrt(meanSquare) / 32767);
}

/// Records and measures what was played.
void Put(const Samples& samples, const Counts& counts) {
    Output& output = TheOutput();
    output.figures.clicks += counts.clicks;
    output.figures.mostVoices = std::max(output.figures.mostVoices, counts.mostVoices);
    output.figures.limitedSeconds += static_cast<double>(counts.limited) / rate;
    if (samples.empty()) return;
    Measure(samples);
    output.recording.Write(samples);
}

/// A voice for a new sound. Music and cues are never refused: when too many sound, the one-shot effect with the least
/// left to play gives way, and a loop only when nothing else can.
Voice& VoiceForNew(Mixer& mixer) {
    Voice* free = nullptr;
    Voice* giving = nullptr;
    Voice* fading = nullptr;
    size_t sounding = 0;
    const auto rank = [](const Voice& voice) { return std::pair(voice.loops, voice.Remaining()); };
    for (Voice& voice : mixer.voices) {
        if (voice.IsFree()) {
            if (!free) free = &voice;
        } else if (voice.IsStopping()) {
            if (!fading || voice.fade < fading->fade) fading = &voice;
        } else {
            ++sounding;
            if (!voice.isMusic && (!giving || rank(voice) < rank(*giving))) giving = &voice;
        }
    }
    if (sounding >= voiceCount && giving) giving->FadeTo(0, giveWayFade);
    if (free) return *free;
    // Every slot holds a sound, the fading ones too: the one nearest silence ends at once.
    return fading ? *fading : *giving;
}

void FadeOutTunes(Mixer& mixer) {
    for (Voice& voice : mixer.voices) {
        if (!voice.IsFree() && voice.isMusic) voice.FadeTo(0, tuneFade);
    }
}

/// What the sound library says while SDL probes for a device goes to the game's log, not to standard error. It may
/// speak on the device's thread, so its lines wait here for the game's.
struct LibraryLines {
    static void SDLCALL Take(const char* file, int line, const char* function, int, const char* format, ...) {
        std::array<char, 512> text{};
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        va_end(arguments);
        std::lock_guard lock(Instance().mutex);
        Instance().lines.push_back(fmt::format("ALSA lib {}:{}:({}) {}", file, line, function, text.data()));
    }

    static LibraryLines& Instance() {
        static LibraryLines instance;
        return instance;
    }

    /// Catches the lines from now on, where the library is there to be asked.
    static void Catch() {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!library) return;
        if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
            setHandler(&Take);
        }
    }

    static void Log() {
        std::vector<std::string> taken;
        {
            std::lock_guard lock(Instance().mutex);
            taken.swap(Instance().lines);
        }
        for (const std::string& line : taken) Log::Info(line);
    }

    std::mutex mutex;
    std::vector<std::string> lines;
};

}  // namespace

void OpenDevice() {
    LibraryLines::Catch();
    Mixer& mixer = TheMixer();
    mixer.hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioSpec wanted{.freq = rate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = deviceBlock,
                               .callback = FillDevice,
                               .userdata = &mixer};
    if (mixer.hasDriver) mixer.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    LibraryLines::Log();
    if (!mixer.device) {
        Log::Info(fmt::format("No sound: {}", SDL_GetError()));
        // Nor does it look for a device again and again.
        if (std::exchange(mixer.hasDriver, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer.played.reserve(mostPlayedKept);
    SDL_PauseAudioDevice(mixer.device, 0);
}

void RecordTo(const std::string& file) { TheRecording().Open(file); }

void Play(const std::string& name, float volume) {
    Mixer& mixer = TheMixer();
    Sound& sound = SoundNamed(name);
    const bool loops = sound.recipe.loopLength > 0;
    const bool isMusic = sound.recipe.isMusic;
    const double now = Time::Now(Clock::Real);
    const float busVolume = isMusic ? MusicVolume() : SoundsVolume();
    if (loops || isMusic) {
        Stop(name);
    } else if (volume * busVolume <= 0 || now - sound.lastStart < shortestRepeat) {
        return;
    }
    Voice voice{.sound = &sound,
                .pending = Cache().Get(sound.text, sound.recipe),
                .volume = Clamp01(volume),
                .isMusic = isMusic,
                .loops = loops,
                .ducksMusic = sound.recipe.ducksMusic};
    if (isMusic || loops) {
        voice.fade = 0;
        voice.FadeTo(1, isMusic ? tuneFade : loopFade);
    }
    if (!isMusic) {
        // Made here, outside the lock, so that the device's thread never waits for a sound to be made.
        const Takes* takes = TakesOf(voice, true);
        // A sound heard again at once is not quite the same sound.
        if (now - sound.lastStart < quickRepeat) voice.volume *= mixer.random.Range(0.8f, 1.0f);
        const size_t pitches = takes->strides.size();
        voice.pitch = pitches > 1 ? (sound.lastPitch + 1 + mixer.random.Next() % (pitches - 1)) % pitches : 0;
        sound.lastPitch = voice.pitch;
    }
    {
        std::lock_guard lock(mixer.mutex);
        if (isMusic) FadeOutTunes(mixer);
        VoiceForNew(mixer) = std::move(voice);
    }
    sound.lastStart = now;
    TheOutput().started.push_back({Time::Now(Clock::Game), name});
}

void Stop(const std::string& name) {
    Mixer& mixer = TheMixer();
    const Sound& sound = SoundNamed(name);
    std::lock_guard lock(mixer.mutex);
    for (Voice& voice : mixer.voices) {
        if (voice.sound == &sound && !voice.IsStopping()) voice.FadeTo(0, sound.recipe.isMusic ? tuneFade : loopFade);
    }
}

bool Loops(const std::string& name) { return SoundNamed(name).recipe.loopLength > 0; }

bool IsMusic(const std::string& name) { return SoundNamed(name).recipe.isMusic; }

bool IsPlaying(const std::string& name) {
    Mixer& mixer = TheMixer();
    const Sound& sound = SoundNamed(name);
    std::lock_guard lock(mixer.mutex);
    return std::ranges::any_of(mixer.voices,
                               [&sound](const Voice& voice) { return voice.sound == &sound && !voice.IsStopping(); });
}

void SetSoundsVolume(float volume) {
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.mutex);
    mixer.soundsVolume.target = Clamp01(volume);
}

void SetMusicVolume(float volume) {
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.mutex);
    mixer.musicVolume.target = Clamp01(volume);
}

float SoundsVolume() {
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.mutex);
    return mixer.soundsVolume.target;
}

float MusicVolume() {
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.mutex);
    return mixer.musicVolume.target;
}

void Mix(float realSeconds) {
    Mixer& mixer = TheMixer();
    LibraryLines::Log();
    std::vector<TakesCache::Entry> unheard;
    {
        std::lock_guard lock(mixer.mutex);
        // A tune made but not yet taken up by the device counts as heard only once its voice holds it. Otherwise it
        // would leave the cache while it plays, and the device's thread would free it when it ends.
        for (Voice& voice : mixer.voices) {
            if (!voice.IsFree()) TakesOf(voice, false);
        }
        unheard = Cache().TakeUnheardTunes();
    }
    unheard.clear();
    Samples& samples = mixer.frameSamples;
    Counts counts;
    if (mixer.device) {
        std::lock_guard lock(mixer.mutex);
        samples.assign(mixer.played.begin(), mixer.played.end());
        mixer.played.clear();
        counts = std::exchange(mixer.counts, {});
    } else {
        // Without a device the mix follows the clock of the frames.
        mixer.realTime += realSeconds;
        const auto due = static_cast<std::uint64_t>(mixer.realTime * rate);
        samples.resize(due > mixer.made ? due - mixer.made : 0);
        mixer.made += samples.size();
        std::lock_guard lock(mixer.mutex);
        if (!samples.empty()) MixSamples(mixer, samples.data(), samples.size());
        counts = std::exchange(mixer.counts, {});
    }
    Put(samples, counts);
}

const std::vector<Start>& Started() { return TheOutput().started; }

Figures MixFigures() { return TheOutput().figures; }

}  // namespace scrap::Audio
