/*
 * Declares one quality step and the panel that presents a list of them. Authored fields supply the
 * steps, controls and timings; the rest is state that Init prepares and later calls update. Levels
 * leave through the events and come back through SetQualitySettings, while folding follows the
 * automatic setting.
 */
#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Button;
class CanvasGroup;
class Image;
class Rect;
class Text;
class Toggle;

/// One step of the quality bar.
struct GraphicsSettings {
    static void Describe(Fields<GraphicsSettings>& fields);

    std::string Name;
    // The type is qualified because the member has the same name and hides it inside this
    // structure.
    scrap::Color Color;
    int QualityLevel = 0;
};

/// The quality bar with its two buttons, which fold away while the quality is automatic. It only asks for a
/// level; the bar moves when the stored value reports it.
class GraphicsSettingsUI : public Component {
public:
    static void Describe(Fields<GraphicsSettingsUI>& fields);

    void Init(int qualityLevel, bool autoQualityEnabled);
    // Clamps the level to the existing steps and does nothing if it is already the current one. It
    // raises no event itself, so a listener may call it without starting a loop.
    void SetQualitySettings(int qualityLevel);
    void ChangeQualityBar(int qualityLevel);
    void ChangeSettingsLevel(bool isIncreased);
    void ApplyAutoSettings(bool enable);
    void Fold();
    void Unfold();
    void UnfoldInstantly();

    void SetQualityBarText(const std::string& text);
    void SetQualityBarColor(Color color);
    // The lowest step still shows a filled part: with four steps, level 0 gives 0.25 and level 3
    // gives 1.
    float GetQualityBarValue(int qualityLevel) const { return QualityBarStep() * static_cast<float>(qualityLevel + 1); }

    Event<int> OnQualitySettingsChanged;
    Event<bool> OnAutoSettingsChanged;

private:
    void Validate() override;

    float QualityBarStep() const { return 1.0f / static_cast<float>(graphicsSettings.size()); }
    int ClampLevel(int level) const;
    // Returns the fade, so that the caller can attach what should happen at its end.
    Tween StartFolding(float alpha, float height);
    Routine FoldTo(float height);

    Ref<Text> qualityText;
    Ref<Image> qualityBar;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Toggle> autoToggle;
    std::vector<GraphicsSettings> graphicsSettings;
    float changeQualityTime = 0;
    Ease changeQualityCurve = defaultEase;
    Ref<Rect> layoutGroup;
    Ref<Rect> foldingRect;
    Ref<CanvasGroup> hidingGroup;
    float unfoldHeight = 0;
    float foldingTime = 0;
    Curve foldingCurve;

    // A copy of the step last applied, against which new levels are compared.
    GraphicsSettings currentSettings;
    Table<int, GraphicsSettings> settingsTable;
    // Measured in Init, unlike `unfoldHeight`, which content sets.
    float foldHeight = 0;
    float foldWidth = 0;
    RoutineHandle foldingRoutine;
    Tween fadingTween;
    Tween qualityChangedTween;
};

}  // namespace scrap
