#include "engine/audio/Audio.h"

#include <SDL.h>

#include <cstdio>
#include <future>
#include <map>
#include <memory>

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/serial/Content.h"

namespace scrap::Audio {
namespace {

constexpr int rate = SoundRecipe::sampleRate;
constexpr size_t voiceCount = 32;
/// Samples kept queued ahead of the device: enough for a slow frame, little enough to feel at once. After slow frames
/// (a location loading) it keeps more for a while, up to the most.
constexpr Uint32 deviceAhead = 4096;
constexpr Uint32 mostAhead = rate * 3 / 10;
constexpr float slowFrameMemory = 3;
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

using Samples = std::vector<std::int16_t>;
using SharedSamples = std::shared_ptr<const Samples>;

/// One sound at one pitch each, ready to mix.
struct Takes {
    std::vector<Samples> pitches;
};
using SharedTakes = std::shared_ptr<const Takes>;

Samples ToSamples(const std::vector<float>& source, float semitones) {
    Samples samples;
    const double stride = std::exp2(semitones / 12);
    samples.reserve(static_cast<size_t>(static_cast<double>(source.size()) / stride) + 1);
    for (double at = 0; at + 1 < static_cast<double>(source.size()); at += stride) {
        const auto index = static_cast<size_t>(at);
        const float sample = Lerp(source[index], source[index + 1], static_cast<float>(glm::fract(at)));
        samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767));
    }
    if (samples.empty()) samples.push_back(0);
    return samples;
}

SharedTakes MakeTakes(const SoundRecipe& recipe) {
    const std::vector<float> source = recipe.Synthesise();
    auto takes = std::make_shared<Takes>();
    const int variants = recipe.pitchSpread > 0 && !recipe.isMusic ? 2 : 0;
    for (int i = -variants; i <= variants; ++i) {
        takes->pitches.push_back(ToSamples(source, recipe.pitchSpread * static_cast<float>(i) / 2));
    }
    return takes;
}

/// What a recipe sounds like depends on nothing but its text, so one process makes it once, whatever the run.
/// Tunes are long: they are made on a worker thread, and only those still heard are kept.
struct TakesCache {
    std::shared_future<SharedTakes> Get(const std::string& text, const SoundRecipe& recipe) {
        std::lock_guard lock(mutex);
        auto found = made.find(text);
        if (found != made.end()) return found->second.takes;
        if (recipe.isMusic) std::erase_if(made, [](const auto& entry) { return entry.second.IsUnheardTune(); });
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
        written += static_cast<std::uint32_t>(samples.size());
        WriteHeader();
        std::fseek(file, 0, SEEK_END);
    }

    void WriteHeader() {
        const std::uint32_t dataBytes = written * 2;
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
    std::uint32_t written = 0;
};

/// What has been put out. Like the recording, it outlives runs, so that a restart goes on with it.
struct Output {
    Recording recording;
    std::vector<Start> started;
    Figures figures;
    std::uint64_t samples = 0;
    double squares = 0;
    double windowSquares = 0;
    int windowLength = 0;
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
    Sound* sound = nullptr;
    std::shared_future<SharedTakes> pending;
    SharedTakes takes;
    size_t pitch = 0;
    size_t position = 0;
    float volume = 1;
    float fade = 1;
    float fadeTarget = 1;
    float fadeStep = 0;
    bool loops = false;

    bool IsFree() const { return !sound; }
    bool IsStopping() const { return fadeTarget <= 0; }

    void FadeTo(float target, float seconds) {
        fadeTarget = target;
        fadeStep = seconds > 0 ? 1 / (seconds * rate) : 1;
    }
};

struct Mixer {
    ~Mixer() {
        if (device) SDL_CloseAudioDevice(device);
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool hasDriver = false;
    SDL_AudioDeviceID device = 0;
    float soundsVolume = 1;
    float musicVolume = 1;
    std::map<std::string, Sound> sounds;
    std::array<Voice, voiceCount> voices;
    RandomStream random;

    double realTime = 0;
    std::uint64_t made = 0;
    /// The longest frame of late, fading.
    float slowFrame = 0;
    float effectsLevel = 0;
    float mixLevel = 0;
    float musicGain = 1;
};

Mixer& TheMixer() { return RunLocal<Mixer>(); }

Sound& SoundNamed(const std::string& name) {
    auto& sounds = TheMixer().sounds;
    auto found = sounds.find(name);
    if (found != sounds.end()) return found->second;
    Sound sound{SoundRecipe::Load(name), Content::Load(name).Dump()};
    return sounds.emplace(name, std::move(sound)).first->second;
}

/// The takes of a voice, once they are made. Without a device the mix waits for them, so that it stays the same
/// from run to run.
const Takes* TakesOf(Voice& voice) {
    if (!voice.takes) {
        const bool isBeingMade = voice.pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
        if (isBeingMade && TheMixer().device) return nullptr;
        voice.takes = voice.pending.get();
        voice.pending = {};
    }
    return voice.takes.get();
}

float BusVolume(const Sound& sound) { return sound.recipe.isMusic ? TheMixer().musicVolume : TheMixer().soundsVolume; }

void CountEdge(float sample) {
    if (std::abs(sample) > silentEdge) ++TheOutput().figures.clicks;
}

/// Adds one voice to the buses; false once it has ended.
bool MixVoice(Voice& voice, float* bus, size_t count) {
    const Takes* takes = TakesOf(voice);
    if (!takes) return true;
    const Samples& samples = takes->pitches[voice.pitch];
    const float volume = voice.volume * BusVolume(*voice.sound) / 32767;
    for (size_t i = 0; i < count; ++i) {
        if (voice.position >= samples.size()) {
            if (!voice.loops) {
                CountEdge(samples.back() * volume * voice.fade);
                return false;
            }
            voice.position = 0;
        }
        if (voice.fade != voice.fadeTarget) {
            voice.fade = voice.fade < voice.fadeTarget ? std::min(voice.fade + voice.fadeStep, voice.fadeTarget)
                                                       : std::max(voice.fade - voice.fadeStep, voice.fadeTarget);
            if (voice.fade <= 0) return false;
        }
        bus[i] += samples[voice.position++] * volume * voice.fade;
    }
    return true;
}

void Measure(float sample) {
    Output& output = TheOutput();
    Figures& figures = output.figures;
    const float size = std::abs(sample);
    figures.peak = std::max(figures.peak, size);
    if (size >= 32767.0f / 32768) ++figures.clipped;
    output.squares += sample * sample;
    output.windowSquares += sample * sample;
    if (++output.windowLength == static_cast<int>(rmsWindow * rate)) {
        figures.loudestRms =
            std::max(figures.loudestRms, static_cast<float>(std::sqrt(output.windowSquares / output.windowLength)));
        output.windowSquares = 0;
        output.windowLength = 0;
    }
}

/// Effects above the music, under a ceiling of their own; the whole under a limiter that never lets it clip.
Samples MixSamples(size_t count) {
    Mixer& mixer = TheMixer();
    std::vector<float> effects(count), music(count);
    for (Voice& voice : mixer.voices) {
        if (voice.IsFree()) continue;
        if (!MixVoice(voice, voice.sound->recipe.isMusic ? music.data() : effects.data(), count)) voice = {};
    }
    static const float levelFalloff = Falloff(0.15f), duckFalloff = Falloff(0.4f), mixFalloff = Falloff(0.1f);
    static const float duckRise = 1 - Falloff(0.03f);
    Samples out(count);
    for (size_t i = 0; i < count; ++i) {
        mixer.effectsLevel = std::max(std::abs(effects[i]), mixer.effectsLevel * levelFalloff);
        const float effectsGain = mixer.effectsLevel > effectsCeiling ? effectsCeiling / mixer.effectsLevel : 1;
        const float duck = 1 - musicDuck * std::min(mixer.effectsLevel / duckFullAt, 1.0f);
        mixer.musicGain = duck < mixer.musicGain ? Lerp(mixer.musicGain, duck, duckRise)
                                                 : duck + (mixer.musicGain - duck) * duckFalloff;
        const float sample = effects[i] * effectsGain + music[i] * mixer.musicGain;
        mixer.mixLevel = std::max(std::abs(sample), mixer.mixLevel * mixFalloff);
        const float limited = mixer.mixLevel > mixCeiling ? sample * mixCeiling / mixer.mixLevel : sample;
        Measure(limited);
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(limited, -1.0f, 1.0f) * 32767));
    }
    mixer.made += count;
    Output& output = TheOutput();
    output.samples += count;
    output.figures.seconds = static_cast<double>(output.samples) / rate;
    output.figures.rms = static_cast<float>(std::sqrt(output.squares / static_cast<double>(output.samples)));
    return out;
}

Voice* FreeVoice() {
    for (Voice& voice : TheMixer().voices) {
        if (voice.IsFree()) return &voice;
    }
    return nullptr;
}

void FadeOutTunes() {
    for (Voice& voice : TheMixer().voices) {
        if (!voice.IsFree() && voice.sound->recipe.isMusic) voice.FadeTo(0, tuneFade);
    }
}

/// Mixes `count` samples and sends them out.
void Put(size_t count) {
    if (count == 0) return;
    const Samples samples = MixSamples(count);
    if (const SDL_AudioDeviceID device = TheMixer().device) {
        SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    }
    TheRecording().Write(samples);
}

}  // namespace

void OpenDevice() {
    Mixer& mixer = TheMixer();
    mixer.hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioSpec wanted{.freq = rate, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
    if (mixer.hasDriver) mixer.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!mixer.device) {
        Log::Info(fmt::format("No sound: {}", SDL_GetError()));
        return;
    }
    SDL_PauseAudioDevice(mixer.device, 0);
}

void RecordTo(const std::string& file) { TheRecording().Open(file); }

void Play(const std::string& name, float volume) {
    Mixer& mixer = TheMixer();
    Sound& sound = SoundNamed(name);
    const bool loops = sound.recipe.loopLength > 0;
    const bool isMusic = sound.recipe.isMusic;
    const double now = Time::Now(Clock::Real);
    if (loops || isMusic) {
        Stop(name);
    } else if (volume * BusVolume(sound) <= 0 || now - sound.lastStart < shortestRepeat) {
        return;
    }
    Voice* voice = FreeVoice();
    if (!voice) return;
    if (isMusic) FadeOutTunes();

    *voice = {
        .sound = &sound, .pending = Cache().Get(sound.text, sound.recipe), .volume = Clamp01(volume), .loops = loops};
    if (isMusic) {
        voice->fade = 0;
        voice->FadeTo(1, tuneFade);
    } else {
        // A sound heard again at once is not quite the same sound.
        if (now - sound.lastStart < quickRepeat) voice->volume *= mixer.random.Range(0.8f, 1.0f);
        const Takes* takes = TakesOf(*voice);
        const size_t pitches = takes ? takes->pitches.size() : 1;
        voice->pitch = pitches > 1 ? (sound.lastPitch + 1 + mixer.random.Next() % (pitches - 1)) % pitches : 0;
        sound.lastPitch = voice->pitch;
        if (takes) CountEdge(takes->pitches[voice->pitch].front() / 32767.0f * voice->volume);
    }
    sound.lastStart = now;
    TheOutput().started.push_back({Time::Now(Clock::Game), name});
}

void Stop(const std::string& name) {
    const Sound& sound = SoundNamed(name);
    for (Voice& voice : TheMixer().voices) {
        if (voice.sound == &sound && !voice.IsStopping()) voice.FadeTo(0, sound.recipe.isMusic ? tuneFade : loopFade);
    }
}

bool Loops(const std::string& name) { return SoundNamed(name).recipe.loopLength > 0; }

bool IsMusic(const std::string& name) { return SoundNamed(name).recipe.isMusic; }

bool IsPlaying(const std::string& name) {
    const Sound& sound = SoundNamed(name);
    return std::ranges::any_of(TheMixer().voices,
                               [&sound](const Voice& voice) { return voice.sound == &sound && !voice.IsStopping(); });
}

void SetSoundsVolume(float volume) { TheMixer().soundsVolume = Clamp01(volume); }

void SetMusicVolume(float volume) { TheMixer().musicVolume = Clamp01(volume); }

float SoundsVolume() { return TheMixer().soundsVolume; }

float MusicVolume() { return TheMixer().musicVolume; }

void Mix(float realSeconds) {
    Mixer& mixer = TheMixer();
    mixer.realTime += realSeconds;
    size_t count = 0;
    if (mixer.device) {
        mixer.slowFrame = std::max(realSeconds, mixer.slowFrame - realSeconds / slowFrameMemory);
        const Uint32 ahead = std::clamp(static_cast<Uint32>(2 * mixer.slowFrame * rate), deviceAhead, mostAhead);
        const Uint32 queued = SDL_GetQueuedAudioSize(mixer.device) / sizeof(std::int16_t);
        count = queued < ahead ? ahead - queued : 0;
    } else {
        const auto due = static_cast<std::uint64_t>(mixer.realTime * rate);
        count = due > mixer.made ? due - mixer.made : 0;
    }
    Put(count);
}

void MixAhead(float seconds) {
    Mixer& mixer = TheMixer();
    if (!mixer.device) return;
    const auto ahead = static_cast<Uint32>(seconds * rate);
    const Uint32 queued = SDL_GetQueuedAudioSize(mixer.device) / sizeof(std::int16_t);
    if (queued < ahead) Put(ahead - queued);
}

const std::vector<Start>& Started() { return TheOutput().started; }

Figures MixFigures() { return TheOutput().figures; }

}  // namespace scrap::Audio
