/*
 * Keeps a slider and a mute toggle in step, once for music and once for sounds. Slider changes set
 * the level heard and move the toggle; the end of a drag or a press of the toggle reports the
 * volume outward. Init makes these connections and then fills in the stored volumes, so it has to
 * run before the panel is used, and only once.
 */
#include "framework/settings/AudioSettingsUI.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace scrap {

REGISTER_TYPE(SliderHelper);
REGISTER_TYPE(AudioSettingsUI);

void SliderHelper::OnCreate() {
    auto& slider = GetObject().RequireComponent<Slider>();
    slider.OnPointerUp.Subscribe(this, [this, &slider] { OnDragEndValue(slider.Value()); });
}

void AudioSettingsUI::Describe(Fields<AudioSettingsUI>& fields) {
    FIELDS(musicSlider, musicSliderHelper, musicToggle, soundsSlider, soundsSliderHelper, soundsToggle, minValue);
}

void AudioSettingsUI::Init(float soundsSettings, float musicSettings) {
    Bind(*musicSlider, *musicSliderHelper, *musicToggle, lastMusicValue, OnMusicSettingsChanged, Audio::SetMusicVolume);
    Bind(*soundsSlider, *soundsSliderHelper, *soundsToggle, lastSoundsValue, OnSoundsSettingsChanged,
         Audio::SetSoundsVolume);
    lastMusicValue = musicSettings;
    lastSoundsValue = soundsSettings;
    SetMusicValue(musicSettings);
    SetSoundsValue(soundsSettings);
    UpdateToggles();
}

void AudioSettingsUI::Bind(Slider& slider, SliderHelper& helper, Toggle& toggle, float& lastValue,
                           Event<float>& changed, void (*hear)(float)) {
    // `hear` is copied because the parameter ends with this call. The other captures refer to
    // members and controls, which remain.
    slider.OnValueChanged.Subscribe(this, [&, hear](float value) {
        hear(value);
        // Silence is not remembered, so that the toggle has a level to go back to.
        if (value > 0) lastValue = value;
        // A notification would run the toggle's own handler, which sets the slider again and
        // reports in the middle of a drag.
        toggle.SetOnWithoutNotify(value > 0);
    });
    helper.OnDragEndValue.Subscribe(this, [&](float value) { changed(value); });
    toggle.OnValueChanged.Subscribe(this, [&](bool isOn) {
        // Dragging down to 0 can leave a tiny last level behind. If that is 0.02 and the minimum
        // 0.1, switching on brings back 0.1; a last level of 0.7 returns as it was.
        lastValue = std::max(lastValue, minValue);
        slider.SetValue(isOn ? lastValue : 0);
        changed(slider.Value());
    });
}

void AudioSettingsUI::UpdateToggles() {
    constexpr float faintest = 0.01f;
    musicToggle->SetOnWithoutNotify(lastMusicValue > faintest);
    soundsToggle->SetOnWithoutNotify(lastSoundsValue > faintest);
}

void AudioSettingsUI::SetSoundsValue(float value) { soundsSlider->SetValue(value); }
void AudioSettingsUI::SetMusicValue(float value) { musicSlider->SetValue(value); }

}  // namespace scrap
