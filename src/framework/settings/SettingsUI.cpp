/*
 * Fades the settings panel in and out and carries each section's changes into the global save
 * data. Start binds the buttons and sections first and then feeds the stored values into the
 * sections. Opening runs Show and, once the fade is done, TakeControl; closing runs Hide and then
 * GiveControlBack. The flag hasTakenControl links the two, so control goes back only if this panel
 * took it.
 */
#include "framework/settings/SettingsUI.h"

#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/common/Extensions.h"
#include "framework/panels/PanelFade.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "framework/settings/AudioSettingsUI.h"
#include "framework/settings/GraphicsSettingsUI.h"
#include "framework/settings/VibrationSettingsUI.h"
#include "player/character/PlayerController.h"
#include "service/ServiceClient.h"
#include "world/loading/SceneController.h"

namespace scrap {

namespace {

constexpr float fadeTime = 0.3f;

GlobalSaveData::GlobalData& Stored() { return Singleton::GetSingleton<GlobalSaveData>().data; }

}  // namespace

REGISTER_TYPE(SettingsUI);
REGISTER_TYPE(LanguageSettingsUI);

void SettingsUI::Describe(Fields<SettingsUI>& fields) {
    FIELDS(content, openButton, closeButton, reloadButton, termsAndConditionsButton, supportButton, audioSettings,
           graphicsSettings, languageSettings, vibrationSettings);
}

void SettingsUI::Start() {
    BindButtons();
    BindSections();
    // A location load that starts while the panel is open or fading out drops the panel's claim,
    // so the end of the fade no longer hands control back in the middle of the load.
    Singleton::GetSingleton<SceneController>().OnLocationLoadStartEvent.Subscribe(this,
                                                                                  [this] { hasTakenControl = false; });
    termsAndConditionsButton->GetObject().SetActive(Service().IsConsentApplicable());

    graphicsSettings->Init(Stored().qualitySettings.Value(), Stored().autoQualitySettings.Value());
    audioSettings->Init(Stored().soundsSettings.Value(), Stored().musicSettings.Value());
    vibrationSettings->Init(Stored().vibrationSettings.Value());
}

void SettingsUI::BindButtons() {
    openButton->OnClick.Subscribe(this, [this] { Show({this, &SettingsUI::TakeControl}); });
    closeButton->OnClick.Subscribe(this, &SettingsUI::Close);
    reloadButton->OnClick.Subscribe(this, &SettingsUI::Reload);
    supportButton->OnClick.Subscribe(this, [] { Service().OpenSupportPage(); });
    termsAndConditionsButton->OnClick.Subscribe(this, [] { Service().RevokeConsent(); });
}

void SettingsUI::BindSections() {
    graphicsSettings->OnAutoSettingsChanged.Subscribe(this, [](bool isOn) {
        Stored().autoQualitySettings.SetValue(isOn);
        Haptics::Pulse(HapticType::Light);
    });
    graphicsSettings->OnQualitySettingsChanged.Subscribe(this, [](int level) {
        Stored().qualitySettings.SetValue(level);
        Haptics::Pulse(HapticType::Light);
    });
    audioSettings->OnMusicSettingsChanged.Subscribe(this,
                                                    [](float volume) { Stored().musicSettings.SetValue(volume); });
    audioSettings->OnSoundsSettingsChanged.Subscribe(this,
                                                     [](float volume) { Stored().soundsSettings.SetValue(volume); });
    vibrationSettings->OnVibrationValueChanged.Subscribe(this, [](bool isOn) {
        // Enabling comes before the pulse, so switching vibration on can be felt at once.
        Stored().vibrationSettings.SetValue(isOn);
        Haptics::SetEnabled(isOn);
        Haptics::Pulse(HapticType::Light);
    });
    // This is the opposite direction: a change of the stored quality, from here or elsewhere,
    // reaches the section. A pick by the player goes out through OnQualitySettingsChanged, into
    // the store and back to SetQualitySettings.
    Stored().qualitySettings.OnValueChanged.Subscribe(graphicsSettings.Get(), &GraphicsSettingsUI::SetQualitySettings);
}

void SettingsUI::Show(Action callback) {
    // Alpha drops to 0 before the content is switched on, or the panel could flash at its old
    // alpha before the fade begins.
    content->SetAlpha(0);
    SetActive(*content);
    FadePanelIn(*content, fadeTime, callback);
    Haptics::Pulse(HapticType::Light);
}

void SettingsUI::Hide(Action callback) {
    // Runs when the fade is over, as switching the content off earlier would cut the fade short.
    // The callback is captured by value because Hide has returned by then.
    const auto putAway = [this, callback] {
        SetInactive(*content);
        callback();
    };
    FadePanelOut(*content, fadeTime, {this, putAway});
    Haptics::Pulse(HapticType::Light);
}

void SettingsUI::TakeControl() {
    auto& player = Singleton::GetSingleton<PlayerController>();
    // The flag stays false here, so closing the panel later leaves the player as he was.
    if (!player.HasControl()) return;
    hasTakenControl = true;
    player.PlayerAIControll(false);
}

void SettingsUI::GiveControlBack() {
    // Reads and clears the flag in one step, so a second close in a row gives nothing back.
    if (std::exchange(hasTakenControl, false)) Singleton::GetSingleton<PlayerController>().PlayerAIControll(true);
}

void SettingsUI::Close() { Hide({this, &SettingsUI::GiveControlBack}); }

void SettingsUI::Reload() {
    auto& loader = Singleton::GetSingleton<SceneController>();
    if (loader.IsLoading()) return;
    // Close only starts the fade-out; the reload is requested right after it, without waiting for
    // the end.
    Close();
    loader.ReloadLocation();
}

}  // namespace scrap
