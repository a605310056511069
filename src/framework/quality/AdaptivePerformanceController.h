#pragma once

#include <array>

#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Component.h"

namespace scrap {

class GlobalSaveData;

/// Applies the stored graphics quality and, while that is automatic, steps it down when the game runs too
/// slowly and up when it runs fast.
class AdaptivePerformanceController : public Component {
public:
    struct PresetSettings {
        static void Describe(Fields<PresetSettings>& fields);

        /// Whether an automatic step may choose it.
        bool isAutoChange = true;
        int qualityLevel = 0;
        PostProcessProfile volumeProfile;
        Action startPresetAction;
    };

    static void Describe(Fields<AdaptivePerformanceController>& fields);

    /// Raised with the new level, by an automatic change only.
    static Event<int>& OnQualityChangeEvent();

    void EnableAutoSettings();
    void DisableAutoSettings();

    void SetHighSettings();
    void SetMediumSettings();
    void SetLowSettings();
    void SetLowUltraSettings();

private:
    void Start() override;

    void PauseSamplingForAdsAndLoads();
    void Apply(PresetSettings& preset, int frameRate);
    PresetSettings& ClosestPreset(int level) const;
    PresetSettings* PresetForAverage() const;
    void ChoosePreset();
    void AutoQualitySettings_OnValueChanged(bool isOn);
    void QualitySettings_OnValueChanged(int level);

    Routine CheckFrameRate();
    Routine SampleFrameRate();

    int targetFPS = 0;
    int setUpSettingsOffset = 20;
    int setDownSettingsOffset = 10;
    Ref<PostProcessVolume> postProcessingVolume;
    PresetSettings highQualityPreset;
    PresetSettings mediumQualityPreset;
    PresetSettings lowQualityPreset;
    PresetSettings ultraLowQualityPreset;
    /// The seconds of each measuring period; the last entry serves from then on.
    std::vector<int> checkFPSPause;

    Ref<GlobalSaveData> globalSaveData;
    const std::array<PresetSettings*, 4> settings{&highQualityPreset, &mediumQualityPreset, &lowQualityPreset,
                                                  &ultraLowQualityPreset};
    PresetSettings* curGraphicPreset = nullptr;
    float avgFPS = 0;
    int qualityLevelDebug = 0;
    bool isRecorded = true;
    int curCheckFPSIndex = 0;
    float recordFPS = 0;
    int recordFrame = 0;
    bool autoQualityEnabled = false;
    RoutineHandle checkRoutine;
    RoutineHandle sampleRoutine;
};

}  // namespace scrap
