#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

namespace scrap::Audio {
namespace {

constexpr int channelCount = 24;
constexpr int bufferSamples = 1024;
/// A burst of pickups would otherwise pile up into one loud click.
constexpr double shortestRepeat = 0.05;

/// One sound at one pitch, ready for the mixer.
struct Take {
    std::vector<Sint16> samples;
    Mix_Chunk chunk{};
};

struct Sound {
    SoundRecipe recipe;
    /// Synthesised when the sound is first heard.
    std::vector<Take> takes;
    double lastStart = -1;
};

struct Channel {
    const Sound* sound = nullptr;
    float volume = 1;
};

struct Mixer {
    ~Mixer() {
        if (!isOpen) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen = false;
    float soundsVolume = 1;
    float musicVolume = 1;
    std::map<std::string, Sound> sounds;
    std::array<Channel, channelCount> channels;
    RandomStream random;
};

Mixer& TheMixer() { return RunLocal<Mixer>(); }

Sound& SoundNamed(const std::string& name) {
    auto& sounds = TheMixer().sounds;
    if (!sounds.contains(name)) sounds.emplace(name, Sound{SoundRecipe::Load(name)});
    return sounds.at(name);
}

void AddTake(Sound& sound, const std::vector<float>& source, float semitones) {
    Take& take = sound.takes.emplace_back();
    const double stride = std::exp2(semitones / 12);
    for (double at = 0; at < static_cast<double>(source.size()); at += stride) {
        const auto index = static_cast<size_t>(at);
        const float next = source[(index + 1) % source.size()];
        const float sample = Lerp(source[index], next, static_cast<float>(glm::fract(at)));
        take.samples.push_back(static_cast<Sint16>(sample * SDL_MAX_SINT16));
    }
    take.chunk = {.abuf = reinterpret_cast<Uint8*>(take.samples.data()),
                  .alen = static_cast<Uint32>(take.samples.size() * sizeof(Sint16)),
                  .volume = MIX_MAX_VOLUME};
}

Mix_Chunk& PickTake(Sound& sound) {
    if (sound.takes.empty()) {
        const std::vector<float> source = sound.recipe.Synthesise();
        const int variants = sound.recipe.pitchSpread > 0 ? 2 : 0;
        for (int i = -variants; i <= variants; ++i) {
            AddTake(sound, source, sound.recipe.pitchSpread * static_cast<float>(i) / 2);
        }
    }
    return sound.takes[TheMixer().random.Next() % sound.takes.size()].chunk;
}

float VolumeOf(const Sound& sound) { return sound.recipe.isMusic ? MusicVolume() : SoundsVolume(); }

void ApplyVolumes() {
    for (int index = 0; index < channelCount; ++index) {
        const Channel& channel = TheMixer().channels[index];
        if (channel.sound) Mix_Volume(index, RoundToInt(channel.volume * VolumeOf(*channel.sound) * MIX_MAX_VOLUME));
    }
}

}  // namespace

void OpenDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(SoundRecipe::sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) != 0) {
        Log::Info(fmt::format("No sound: {}", SDL_GetError()));
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(channelCount);
    TheMixer().isOpen = true;
}

void Play(const std::string& name, float volume) {
    Sound& sound = SoundNamed(name);
    if (!TheMixer().isOpen) return;
    const bool loops = Loops(name);
    const double now = Time::Now(Clock::Real);
    if (loops) {
        Stop(name);
    } else if (volume * VolumeOf(sound) <= 0 || now - sound.lastStart < shortestRepeat) {
        return;
    }
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    sound.lastStart = now;
    TheMixer().channels[channel] = {&sound, Clamp01(volume)};
    ApplyVolumes();
    Mix_PlayChannel(channel, &PickTake(sound), loops ? -1 : 0);
}

void Stop(const std::string& name) {
    const Sound& sound = SoundNamed(name);
    for (int index = 0; index < channelCount; ++index) {
        if (TheMixer().channels[index].sound == &sound) Mix_HaltChannel(index);
    }
}

bool Loops(const std::string& name) { return SoundNamed(name).recipe.loopLength > 0; }

void SetSoundsVolume(float volume) {
    TheMixer().soundsVolume = Clamp01(volume);
    ApplyVolumes();
}

void SetMusicVolume(float volume) {
    TheMixer().musicVolume = Clamp01(volume);
    ApplyVolumes();
}

float SoundsVolume() { return TheMixer().soundsVolume; }

float MusicVolume() { return TheMixer().musicVolume; }

}  // namespace scrap::Audio
