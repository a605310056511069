/*
 * Drives the quality bar and the panel that folds around its controls. A button press only raises
 * an event with the wanted level; the bar moves once SetQualitySettings is called with it. The
 * automatic toggle raises its own event and starts the folding. Init must come first, because it
 * fills the table of steps and measures the folded size.
 */
#include "framework/settings/GraphicsSettingsUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/common/Extensions.h"

namespace scrap {

REGISTER_TYPE(GraphicsSettingsUI);

void GraphicsSettings::Describe(Fields<GraphicsSettings>& fields) { FIELDS(Name, Color, QualityLevel); }

void GraphicsSettingsUI::Describe(Fields<GraphicsSettingsUI>& fields) {
    FIELDS(qualityText, qualityBar, leftButton, rightButton, autoToggle, graphicsSettings, changeQualityTime,
           changeQualityCurve, layoutGroup, foldingRect, hidingGroup, unfoldHeight, foldingTime, foldingCurve);
}

void GraphicsSettingsUI::Validate() {
    SortBy(graphicsSettings, [](const GraphicsSettings& step) { return step.QualityLevel; });
}

void GraphicsSettingsUI::Init(int qualityLevel, bool autoQualityEnabled) {
    for (const GraphicsSettings& step : graphicsSettings) settingsTable.Add(step.QualityLevel, step);
    leftButton->OnClick.Subscribe(this, [this] { ChangeSettingsLevel(false); });
    rightButton->OnClick.Subscribe(this, [this] { ChangeSettingsLevel(true); });
    autoToggle->OnValueChanged.Subscribe(this, &GraphicsSettingsUI::ApplyAutoSettings);
    // The size is read just below, so the layout has to be settled first.
    foldingRect->RebuildLayout();
    foldWidth = foldingRect->Size().x;
    foldHeight = foldingRect->Size().y;

    currentSettings = settingsTable.At(ClampLevel(qualityLevel));
    // Called directly, because SetQualitySettings skips a level equal to the current one and would
    // leave the bar unset.
    ChangeQualityBar(currentSettings.QualityLevel);
    // Comes after the measuring, since it changes the height that was taken as the folded one.
    if (!autoQualityEnabled) UnfoldInstantly();
}

// With four steps, 7 becomes 3 and -1 becomes 0. The result is used as a table key, so the steps
// must be numbered from 0 without gaps, and there must be at least one.
int GraphicsSettingsUI::ClampLevel(int level) const { return std::clamp(level, 0, Count(graphicsSettings) - 1); }

void GraphicsSettingsUI::SetQualitySettings(int qualityLevel) {
    const int level = ClampLevel(qualityLevel);
    if (level == currentSettings.QualityLevel) return;
    currentSettings = settingsTable.At(level);
    ChangeQualityBar(level);
}

void GraphicsSettingsUI::ChangeQualityBar(int qualityLevel) {
    // The earlier movement is ended first, so that two tweens do not pull at the same bar.
    qualityChangedTween.Kill();
    qualityChangedTween = qualityBar->TweenFill(GetQualityBarValue(qualityLevel), changeQualityTime);
    // Colour and name change only when the bar arrives. They are read from `currentSettings` at
    // that moment, so callers set it before starting the movement.
    qualityChangedTween.SetEase(changeQualityCurve).OnComplete(this, [this] {
        SetQualityBarColor(currentSettings.Color);
        SetQualityBarText(currentSettings.Name);
    });
}

void GraphicsSettingsUI::SetQualityBarText(const std::string& text) { qualityText->SetText(text); }

void GraphicsSettingsUI::SetQualityBarColor(Color color) {
    qualityBar->SetColor(color);
    qualityText->SetColor(color);
}

void GraphicsSettingsUI::ChangeSettingsLevel(bool isIncreased) {
    const int level = ClampLevel(currentSettings.QualityLevel + (isIncreased ? 1 : -1));
    // At either end of the range clamping gives back the current level, and the press asks for
    // nothing.
    if (level != currentSettings.QualityLevel) OnQualitySettingsChanged(level);
}

void GraphicsSettingsUI::ApplyAutoSettings(bool enable) {
    OnAutoSettingsChanged(enable);
    enable ? Fold() : Unfold();
}

void GraphicsSettingsUI::Fold() {
    // The group stays active until it has faded, or it would vanish at once.
    StartFolding(0, foldHeight).OnComplete(this, [this] { SetInactive(*hidingGroup); });
}

void GraphicsSettingsUI::Unfold() {
    // Made transparent before it is activated, so that it does not flash up at full strength.
    hidingGroup->SetAlpha(0);
    SetActive(*hidingGroup);
    StartFolding(1, unfoldHeight);
}

void GraphicsSettingsUI::UnfoldInstantly() {
    // Without a notification, as this shows a stored choice and must not report it as a new one.
    autoToggle->SetOnWithoutNotify(false);
    hidingGroup->SetAlpha(1);
    SetActive(*hidingGroup);
    foldingRect->SetSize({foldWidth, unfoldHeight});
}

Tween GraphicsSettingsUI::StartFolding(float alpha, float height) {
    // Size and fade run side by side, so both earlier ones are stopped before new ones start. This
    // lets the player flip the toggle in mid-movement.
    foldingRoutine.Stop();
    foldingRoutine = StartRoutine(FoldTo(height));
    fadingTween.Kill();
    // Uses real time like the routine's own step, which keeps the fade and the height together
    // when game time is slowed or paused.
    fadingTween = hidingGroup->TweenAlpha(alpha, foldingTime).SetEase(foldingCurve).SetClock(Clock::Real);
    return fadingTween;
}

Routine GraphicsSettingsUI::FoldTo(float height) {
    // Starts from the present height, so a reversal in mid-movement does not jump.
    const float start = foldingRect->Size().y;
    for (float elapsed = 0; elapsed < foldingTime; elapsed += Time::RealDelta()) {
        // From 100 to 300, a curve value of 0.5 gives a height of 200.
        foldingRect->SetSize({foldWidth, start + (height - start) * foldingCurve.Evaluate(elapsed / foldingTime)});
        layoutGroup->RebuildLayout();
        co_await NextFrame();
    }
}

}  // namespace scrap
