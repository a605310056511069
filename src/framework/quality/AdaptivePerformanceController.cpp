/*
 * Picks one of four quality presets from the stored level or from the measured frame rate. Start
 * subscribes to the events, binds the preset actions, applies the stored level and begins
 * measuring if automatic quality is on. CheckFrameRate then runs period after period:
 * SampleFrameRate adds to shared totals, their average goes into `avgFPS`, and ChoosePreset acts
 * on it and stores the resulting level.
 */
#include "framework/quality/AdaptivePerformanceController.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "framework/ads/ADSController.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "world/loading/SceneController.h"

namespace scrap {

namespace {

constexpr int modestFrameRate = 60;

}  // namespace

REGISTER_TYPE(AdaptivePerformanceController);

void AdaptivePerformanceController::PresetSettings::Describe(Fields<PresetSettings>& fields) {
    FIELDS(isAutoChange, qualityLevel, volumeProfile);
}

void AdaptivePerformanceController::Describe(Fields<AdaptivePerformanceController>& fields) {
    FIELDS(targetFPS, setUpSettingsOffset, setDownSettingsOffset, postProcessingVolume, highQualityPreset,
           mediumQualityPreset, lowQualityPreset, ultraLowQualityPreset, checkFPSPause);
    INSPECT(avgFPS, qualityLevelDebug, isRecorded);
}

Event<int>& AdaptivePerformanceController::OnQualityChangeEvent() {
    // A local struct is a type that no other code can name, which keeps this event apart from any
    // other Event<int> held through RunLocal.
    struct QualityChange : Event<int> {};
    return RunLocal<QualityChange>();
}

void AdaptivePerformanceController::Start() {
    using Self = AdaptivePerformanceController;
    Log::Info("Screen refresh rate" + std::to_string(Screen::RefreshRate()));
    globalSaveData = Singleton::GetSingleton<GlobalSaveData>();
    GlobalSaveData::GlobalData& stored = globalSaveData->data;
    PauseSamplingForAdsAndLoads();
    stored.autoQualitySettings.OnValueChanged.Subscribe(this, &Self::AutoQualitySettings_OnValueChanged);
    stored.qualitySettings.OnValueChanged.Subscribe(this, &Self::QualitySettings_OnValueChanged);

    // The actions have to be bound before the first preset is applied below. Describe does not
    // list them, so they are set here.
    highQualityPreset.startPresetAction = {this, &Self::SetHighSettings};
    mediumQualityPreset.startPresetAction = {this, &Self::SetMediumSettings};
    lowQualityPreset.startPresetAction = {this, &Self::SetLowSettings};
    ultraLowQualityPreset.startPresetAction = {this, &Self::SetLowUltraSettings};

    // Calls the action directly, because QualitySettings_OnValueChanged reads `curGraphicPreset`,
    // which is null until a preset has been applied.
    ClosestPreset(stored.qualitySettings.Value()).startPresetAction();
    // `autoQualityEnabled` begins as false, so a stored false changes nothing here and a stored
    // true starts the measuring.
    AutoQualitySettings_OnValueChanged(stored.autoQualitySettings.Value());
}

// Frames during ads and loads say nothing about the preset, so they are kept out of the average.
// The measuring period itself runs on, and may end with few samples or none.
void AdaptivePerformanceController::PauseSamplingForAdsAndLoads() {
    const auto pause = [this] { isRecorded = false; };
    const auto resume = [this] { isRecorded = true; };
    auto& loader = Singleton::GetSingleton<SceneController>();
    ADSController::OnInterstitialStart().Subscribe(this, pause);
    ADSController::OnRewardedStart().Subscribe(this, pause);
    loader.OnLocationLoadStartEvent.Subscribe(this, pause);
    ADSController::OnInterstitialEnd().Subscribe(this, resume);
    ADSController::OnRewardedEnd().Subscribe(this, resume);
    loader.OnLocationLoadEndEvent.Subscribe(this, resume);
}

// The upper two presets aim at the refresh rate of the screen, the lower two at a fixed rate.
void AdaptivePerformanceController::SetHighSettings() { Apply(highQualityPreset, Screen::RefreshRate()); }
void AdaptivePerformanceController::SetMediumSettings() { Apply(mediumQualityPreset, Screen::RefreshRate()); }
void AdaptivePerformanceController::SetLowSettings() { Apply(lowQualityPreset, modestFrameRate); }
void AdaptivePerformanceController::SetLowUltraSettings() { Apply(ultraLowQualityPreset, modestFrameRate); }

void AdaptivePerformanceController::Apply(PresetSettings& preset, int frameRate) {
    Quality::SetTargetFrameRate(frameRate);
    curGraphicPreset = &preset;
    qualityLevelDebug = preset.qualityLevel;
    Quality::SetLevel(preset.qualityLevel);
    postProcessingVolume->profile = preset.volumeProfile;
}

AdaptivePerformanceController::PresetSettings& AdaptivePerformanceController::ClosestPreset(int level) const {
    const auto distance = [level](const PresetSettings* preset) {
        // The subtraction is done in 64 bits, so that an extreme stored level cannot overflow it.
        return std::abs(std::int64_t{preset->qualityLevel} - level);
    };
    // The level need not belong to a preset. With presets at 4, 2, 1 and 0, a level of 3 is
    // equally near to 4 and 2, and the one that stands first in `settings` wins.
    return **std::ranges::min_element(settings, {}, distance);
}

void AdaptivePerformanceController::AutoQualitySettings_OnValueChanged(bool isOn) {
    // Stores the new state and compares the old one, so a repeated value does not restart the
    // period or discard its samples.
    if (std::exchange(autoQualityEnabled, isOn) == isOn) return;
    if (isOn) {
        EnableAutoSettings();
    } else {
        DisableAutoSettings();
    }
}

void AdaptivePerformanceController::QualitySettings_OnValueChanged(int level) {
    const PresetSettings& preset = ClosestPreset(level);
    // ChoosePreset stores a level that is already applied; this check keeps that from applying the
    // preset a second time.
    if (preset.qualityLevel != curGraphicPreset->qualityLevel) preset.startPresetAction();
}

void AdaptivePerformanceController::EnableAutoSettings() {
    // Two samplers at once would add to the same totals.
    DisableAutoSettings();
    checkRoutine = StartRoutine(CheckFrameRate());
}

void AdaptivePerformanceController::DisableAutoSettings() {
    // The totals are cleared but `curCheckFPSIndex` is kept, so measuring resumes with the later
    // periods instead of the first.
    recordFPS = 0;
    recordFrame = 0;
    checkRoutine.Stop();
    sampleRoutine.Stop();
}

Routine AdaptivePerformanceController::CheckFrameRate() {
    while (true) {
        sampleRoutine = StartRoutine(SampleFrameRate());
        // With periods of 5, 10 and 30 seconds the index runs 0, 1, 2 and then stays at 2. The
        // list needs at least one entry, as `at` would throw on the index of -1 that an empty one
        // gives.
        curCheckFPSIndex = std::min(curCheckFPSIndex, Count(checkFPSPause) - 1);
        co_await Seconds(static_cast<float>(checkFPSPause.at(curCheckFPSIndex)));

        sampleRoutine.Stop();
        // Without samples the average is no number, and so neither too low nor too high.
        avgFPS = recordFrame > 0 ? recordFPS / static_cast<float>(recordFrame) : std::nanf("");
        recordFPS = 0;
        recordFrame = 0;
        ++curCheckFPSIndex;
        ChoosePreset();
    }
}

Routine AdaptivePerformanceController::SampleFrameRate() {
    while (true) {
        // A pause counts as a frame time of 0, which adds no sample and also keeps the division
        // below from a zero.
        const float frameTime = isRecorded ? Time::RealDelta() : 0;
        if (frameTime > 0) {
            // Averages the rates of single frames: frames of 0.01 and 0.04 seconds count as 100
            // and 25, which makes 62.5.
            recordFPS += 1 / frameTime;
            ++recordFrame;
        }
        co_await Seconds(frameTime);
    }
}

AdaptivePerformanceController::PresetSettings* AdaptivePerformanceController::PresetForAverage() const {
    // With a target of 60 and offsets of 10 down and 20 up, quality drops below 50 and rises above
    // 80. Anything from 50 to 80 keeps the preset, so small swings do not switch it to and fro.
    const float surplus = avgFPS - static_cast<float>(targetFPS);
    const bool stepsDown = RoundToInt(avgFPS) < targetFPS && -surplus > static_cast<float>(setDownSettingsOffset);
    const bool stepsUp = RoundToInt(avgFPS) > targetFPS && surplus > static_cast<float>(setUpSettingsOffset);
    const int level = curGraphicPreset->qualityLevel;

    PresetSettings* nextUp = nullptr;
    for (PresetSettings* preset : settings) {
        if (!preset->isAutoChange) continue;
        // Down takes the first lower preset in list order, which is the nearest one when the
        // levels fall from high to ultra low. Up has to look at the whole list: from level 0 with
        // presets at 3, 2 and 1, `nextUp` goes from 3 to 2 to 1.
        if (stepsDown && preset->qualityLevel < level) return preset;
        if (stepsUp && preset->qualityLevel > level && (!nextUp || preset->qualityLevel < nextUp->qualityLevel))
            nextUp = preset;
    }
    // Null when no step up or down is due, or when no permitted preset lies in that direction.
    return nextUp;
}

void AdaptivePerformanceController::ChoosePreset() {
    if (const PresetSettings* candidate = PresetForAverage()) {
        candidate->startPresetAction();
        Singleton::GetSingleton<AnalyticsController>().OnQualityChange(candidate->qualityLevel);
        OnQualityChangeEvent()(candidate->qualityLevel);
    }
    // Stored even without a step, so a saved level that matched no preset is replaced by the level
    // in use.
    globalSaveData->data.qualitySettings.SetValue(curGraphicPreset->qualityLevel);
}

}  // namespace scrap
