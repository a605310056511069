/*
 * Keeps the toggle, its icon and the haptics in step with the vibration setting. Init applies the
 * stored value, and later flips pass through UpdateToggle and on to the listeners of
 * OnVibrationValueChanged.
 */
#include "framework/settings/VibrationSettingsUI.h"

#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace scrap {

REGISTER_TYPE(VibrationSettingsUI);

void VibrationSettingsUI::Describe(Fields<VibrationSettingsUI>& fields) {
    FIELDS(toggle, vibrationIcon, vibrationOnSprite, vibrationOffSprite);
}

void VibrationSettingsUI::Init(bool vibrationEnable) {
    Haptics::SetEnabled(vibrationEnable);
    toggle->OnValueChanged.Subscribe(this, [this](bool isOn) {
        UpdateToggle(isOn);
        OnVibrationValueChanged(isOn);
    });
    UpdateToggle(vibrationEnable);
}

void VibrationSettingsUI::UpdateToggle(bool enable) {
    // A notifying call would run the handler from Init, which calls this method again.
    toggle->SetOnWithoutNotify(enable);
    vibrationIcon->SetSprite(enable ? vibrationOnSprite : vibrationOffSprite);
}

}  // namespace scrap
