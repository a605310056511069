/*
 * Applies the saved volumes at creation, follows their later changes, and plays one sound for
 * clicks on any button.
 */
#include "framework/audio/GameSound.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"

namespace scrap {

REGISTER_TYPE(GameSound);

void GameSound::Describe(Fields<GameSound>& fields) { FIELDS(clickSound); }

void GameSound::OnCreate() {
    auto& settings = Singleton::GetSingleton<GlobalSaveData>().data;
    // Set by hand once, because the subscriptions below are for changes and the stored values have
    // to count from the start.
    Audio::SetSoundsVolume(settings.soundsSettings.Value());
    Audio::SetMusicVolume(settings.musicSettings.Value());
    settings.soundsSettings.OnValueChanged.Subscribe(this, Audio::SetSoundsVolume);
    settings.musicSettings.OnValueChanged.Subscribe(this, Audio::SetMusicVolume);
    // Reads `clickSound` at each click, not when subscribing.
    Button::OnAnyClick().Subscribe(this, [this] { Audio::Play(clickSound); });
}

}  // namespace scrap
