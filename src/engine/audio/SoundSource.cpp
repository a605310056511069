/*
 * Starts a named sound through `Audio` on enabling or on request, and on disabling stops it only
 * if validation found that it loops.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Audio.h"

namespace scrap {

REGISTER_TYPE(SoundSource);

void SoundSource::Describe(Fields<SoundSource>& fields) {
    FIELDS(sound, volume, playOnEnable);
    ACTIONS(Play);
}

void SoundSource::Validate() { loops = Audio::Loops(sound); }

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    if (loops) Audio::Stop(sound);
}

void SoundSource::Play() { Audio::Play(sound, volume); }

}  // namespace scrap
