#pragma once

#include <string>

/// Plays the sounds of content/sounds, named as in "sounds/coin". With no device the game goes on silently.
namespace scrap::Audio {

/// Starts the sound output for this run, if the machine has any.
void OpenDevice();

/// A looping sound plays until it is stopped, and only once at a time. Throws `DataError` for an unknown one.
void Play(const std::string& sound, float volume = 1);
void Stop(const std::string& sound);
bool Loops(const std::string& sound);

/// Both run from 0 to 1.
void SetSoundsVolume(float volume);
void SetMusicVolume(float volume);
float SoundsVolume();
float MusicVolume();

}  // namespace scrap::Audio
