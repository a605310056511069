/*
 * Declares the settings section that shows whether vibration is on and reports the player's
 * changes to its owner.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace scrap {

class Image;
class Toggle;

/// The vibration toggle and its icon.
class VibrationSettingsUI : public Component {
public:
    static void Describe(Fields<VibrationSettingsUI>& fields);

    void Init(bool vibrationEnable);
    /// Raises nothing.
    void UpdateToggle(bool enable);

    // Raised after the toggle and icon are updated, and not by Init or UpdateToggle themselves.
    Event<bool> OnVibrationValueChanged;

private:
    Ref<Toggle> toggle;
    Ref<Image> vibrationIcon;
    Sprite vibrationOnSprite;
    Sprite vibrationOffSprite;
};

}  // namespace scrap
