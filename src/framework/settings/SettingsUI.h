#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class AudioSettingsUI;
class Button;
class CanvasGroup;
class GraphicsSettingsUI;
class VibrationSettingsUI;

/// The settings panel's place for a choice of language. There is only one.
class LanguageSettingsUI : public Component {};

/// The settings panel. It writes every change to the stored values at once, and holds the player while it is open.
class SettingsUI : public Component {
public:
    static void Describe(Fields<SettingsUI>& fields);

    /// The callback runs when the fade completes.
    void Show(Action callback);
    void Hide(Action callback);

private:
    void Start() override;

    void BindButtons();
    void BindSections();
    void TakeControl();
    void GiveControlBack();
    void Close();
    void Reload();

    Ref<CanvasGroup> content;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Button> reloadButton;
    Ref<Button> termsAndConditionsButton;
    Ref<Button> supportButton;
    Ref<AudioSettingsUI> audioSettings;
    Ref<GraphicsSettingsUI> graphicsSettings;
    Ref<LanguageSettingsUI> languageSettings;
    Ref<VibrationSettingsUI> vibrationSettings;

    /// Only then is the control the panel's to give back: not in a ride, a death or a load.
    bool hasTakenControl = false;
};

}  // namespace scrap
