/*
 * Runs two timed banners, one for a captured region and one for an attack won. Each waits for its
 * hub event, looks up the location's name and starts a routine that plays the effects, grows the
 * banner a frame later, waves the letters of the name, waits and shrinks the banner again. The
 * capture banner then asks the hub for the map, while the other one blocks touches for as long as
 * it is up.
 */
#include "regions/screens/RegionBanners.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/hub/UIController.h"
#include "framework/panels/PanelFade.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/screens/Celebration.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationData.h"

namespace scrap {
namespace {

constexpr float captureFadeInTime = 0.5f;
constexpr float captureGrowTime = 1;
constexpr float captureShowTime = 5;
constexpr float captureHideTime = 1;
constexpr float winScaleTime = 0.5f;
constexpr float winShowTime = 3;

LocationData::LocationSettings SettingsOf(LocationKey location) {
    return Singleton::GetSingleton<LocationData>().GetLocationSettings(location);
}

}  // namespace

REGISTER_TYPE(RegionCatchUI);
REGISTER_TYPE(AttackRegionWinUI);

void RegionCatchUI::Describe(Fields<RegionCatchUI>& fields) {
    FIELDS(content, rayParrent, locationNameText, baseUnlockText, onShowEffects);
}

void RegionCatchUI::Start() {
    UIController::Instance->OnRegionCatched.Subscribe(this, &RegionCatchUI::Hub_OnRegionCatched);
    // The banner is put away by the same tweens that end a showing, so it starts out hidden
    // without a separate setup.
    Hide();
}

void RegionCatchUI::Hub_OnRegionCatched() {
    const auto locationSettings = SettingsOf(Singleton::GetSingleton<SceneController>().curLocationKey);
    baseUnlockText->GetObject().SetActive(locationSettings.isLocationHaveMainBase);
    locationNameText->SetText("");
    // An older showing would otherwise end in the middle of the new one: if a second capture came
    // 3 seconds into the first, its banner would be hidden after about 2 seconds instead of 5.
    showRoutine.Stop();
    showRoutine = StartRoutine(Show(locationSettings.locationName));
}

// The name is taken by value because the routine uses it after a frame, when the caller's settings
// are gone.
Routine RegionCatchUI::Show(std::string locationName) {
    PlayEffects(onShowEffects);
    co_await NextFrame();

    content->TweenAlpha(1, captureFadeInTime);
    content->GetObject().TweenScale(1, captureGrowTime).SetEase(Ease::OutBounce);
    rayParrent->Play();
    locationNameText->SetText(locationName);
    StartRoutine(WaveLetters(locationNameText));
    // Counted from the start of the growth, so the banner stands at full size for about 4 of the 5
    // seconds.
    co_await Seconds(captureShowTime);

    Hide();
    // Does not wait for the hiding, which still has its tweens to run.
    UIController::Instance->InvokeOnShowMap();
}

void RegionCatchUI::Hide() {
    rayParrent->Stop();
    FadePanel(*content, 0, captureHideTime);
    content->GetObject().TweenScale(0, captureHideTime).SetEase(Ease::InBack);
}

void AttackRegionWinUI::Describe(Fields<AttackRegionWinUI>& fields) {
    FIELDS(contentWin, locationNameText, onShowEffects, rayParent, tint);
}

void AttackRegionWinUI::Start() {
    tint->SetAlpha(0);
    canvasGroup = GetObject().RequireComponent<CanvasGroup>();
    canvasGroup->SetBlocksRays(false);
    contentWin->SetLocalScale(0);
    rayParent->Stop();
    UIController::Instance->OnAttackRegionWin.Subscribe(this, &AttackRegionWinUI::Hub_OnAttackRegionWin);
}

void AttackRegionWinUI::Hub_OnAttackRegionWin() {
    canvasGroup->SetAlpha(1);
    canvasGroup->SetBlocksRays(true);
    const LocationKey location = Singleton::GetSingleton<RegionAttackController>().CurAttackRegion.second;
    locationNameText->SetText(SettingsOf(location).locationName);
    StartRoutine(Show());
}

Routine AttackRegionWinUI::Show() {
    PlayEffects(onShowEffects);
    co_await NextFrame();

    contentWin->TweenScale(1, winScaleTime).SetEase(Ease::InOutSine);
    rayParent->Play();
    StartRoutine(WaveLetters(locationNameText));
    co_await Seconds(winShowTime);

    rayParent->Stop();
    contentWin->TweenScale(0, winScaleTime).SetEase(Ease::InBack);
    // Touches pass again as soon as the shrinking begins, not when it ends.
    canvasGroup->SetBlocksRays(false);
    for (const auto& effect : onShowEffects) effect->SetActive(false);
}

}  // namespace scrap
