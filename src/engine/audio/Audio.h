#pragma once

#include <string>
#include <vector>

/// Plays the sounds of content/sounds, named as in "sounds/coin". The engine mixes them itself, on the device's own
/// thread when there is one, so that the game sounds the same on any device, a long frame never silences it, it is
/// recorded exactly, and it goes on silently with no device.
namespace scrap::Audio {

/// Starts the sound output for this run, if the machine has any.
void OpenDevice();
/// Writes everything mixed from now on to a WAV file (16-bit, 44.1 kHz, mono), across runs, until the program ends
/// or another file is named; an empty name ends the recording.
void RecordTo(const std::string& file);

/// A looping sound plays until it is stopped, and only once at a time. A tune (a recipe with `isMusic`) fades in and
/// fades out the tune before it. Throws `DataError` for an unknown sound.
void Play(const std::string& sound, float volume = 1);
void Stop(const std::string& sound);
bool Loops(const std::string& sound);
bool IsPlaying(const std::string& sound);
bool IsMusic(const std::string& sound);

/// Both run from 0 to 1.
void SetSoundsVolume(float volume);
void SetMusicVolume(float volume);
float SoundsVolume();
float MusicVolume();

/// Only the engine calls this, once a frame. With a device it records and measures what the device has played since;
/// without one it mixes what the frame has added, following the clock of the frames.
void Mix(float realSeconds);

struct Start {
    double gameTime = 0;
    std::string sound;
};

/// The sounds started since the program began, in order, each at the game time of its run.
const std::vector<Start>& Started();

/// What the mix has put out since the program began; levels run from 0 to 1 (full scale).
struct Figures {
    double seconds = 0;
    float peak = 0;
    /// Over 50 ms.
    float loudestRms = 0;
    float rms = 0;
    /// Samples at full scale.
    int clipped = 0;
    /// Voices that began or ended away from silence.
    int clicks = 0;
    /// The longest run of exact zeros after the first sound, in seconds.
    double longestSilence = 0;
    /// The most voices that sounded at once.
    int mostVoices = 0;
    /// How long the limiter held the mix down, by more than 0.1 dB.
    double limitedSeconds = 0;
};
Figures MixFigures();

}  // namespace scrap::Audio
