#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Slider;
class Toggle;

/// Reports the end of a drag on the slider of its object.
class SliderHelper : public Component {
public:
    Event<float> OnDragEndValue;

private:
    void OnCreate() override;
};

/// The sliders and mute toggles of sound and music. A volume is reported when the finger is lifted.
class AudioSettingsUI : public Component {
public:
    static void Describe(Fields<AudioSettingsUI>& fields);

    void Init(float soundsSettings, float musicSettings);
    void UpdateToggles();
    void SetSoundsValue(float value);
    void SetMusicValue(float value);

    Event<float> OnMusicSettingsChanged;
    Event<float> OnSoundsSettingsChanged;

private:
    /// Has one slider and its toggle follow each other, and reports to `changed`.
    /// `hear` sets the level heard: at once while dragging, though it is stored only on release.
    void Bind(Slider& slider, SliderHelper& helper, Toggle& toggle, float& lastValue, Event<float>& changed,
              void (*hear)(float));

    Ref<Slider> musicSlider;
    Ref<SliderHelper> musicSliderHelper;
    Ref<Toggle> musicToggle;
    Ref<Slider> soundsSlider;
    Ref<SliderHelper> soundsSliderHelper;
    Ref<Toggle> soundsToggle;
    /// The least volume that a toggle brings back.
    float minValue = 0.1f;

    /// The last volumes above 0.
    float lastMusicValue = 0;
    float lastSoundsValue = 0;
};

}  // namespace scrap
