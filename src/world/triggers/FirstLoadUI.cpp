/*
 * Shows a cover while the scene controller changes location, driven wholly by three of its events:
 * start fills in the picture, name and icons and calls Show, progress moves the bar, and end
 * schedules Hide. Hide fades the cover and then reports back to the controller through OnHidden.
 * The component is reused for later loads, so a start may arrive while the cover of the load
 * before is still waiting or fading, and Show first clears what that one left running.
 */
#include "world/triggers/FirstLoadUI.h"

#include "economy/catalogue/LocationResourceData.h"
#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"
#include "service/ServiceClient.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationData.h"

namespace scrap {

namespace {

constexpr float firstFadeInTime = 0.01f;
constexpr float fadeInTime = 0.5f;
constexpr float hintTime = 0.75f;
constexpr float barTime = 0.5f;
constexpr float hideDelay = 1;
constexpr float fadeOutTime = 1;

}  // namespace

REGISTER_TYPE(LocationResourceUIPart);
REGISTER_TYPE(FirstLoadUI);

void LocationResourceUIPart::Describe(Fields<LocationResourceUIPart>& fields) { FIELDS(resourceImage); }

void LocationResourceUIPart::Init(const Sprite& picture) { resourceImage->SetSprite(picture); }

void FirstLoadUI::Describe(Fields<FirstLoadUI>& fields) {
    FIELDS(content, locationResourceParrent, locationResourceUIPrefab, logoImage, loadingFillImage, loadingText,
           locationNameText, loadingTexts);
}

void FirstLoadUI::OnCreate() {
    sceneController = Singleton::GetSingleton<SceneController>();
    sceneController->OnLocationLoadStartEvent.Subscribe(this, &FirstLoadUI::SceneController_OnLocationLoadStart);
    sceneController->OnLocationLoadProggressEvent.Subscribe(this, &FirstLoadUI::UpdateLoadingFillSlider);
    sceneController->OnLocationLoadEndEvent.Subscribe(this, &FirstLoadUI::SceneController_OnLocationLoadEnd);
}

void FirstLoadUI::SceneController_OnLocationLoadStart(LocationKey key) {
    const auto settings = Singleton::GetSingleton<LocationData>().GetLocationSettings(key);
    logoImage->SetSprite(settings.locationSprite);
    // An image without a sprite would be drawn as a panel.
    logoImage->GetObject().SetActive(static_cast<bool>(settings.locationSprite));
    locationNameText->SetText(settings.locationName);
    SetupLocationResource(key);
    // The first cover comes up in 0.01 s, so it is there almost at once. Later ones fade in over
    // 0.5 s.
    Show(isFirstLoading ? firstFadeInTime : fadeInTime);
    isFirstLoading = false;
}

void FirstLoadUI::SceneController_OnLocationLoadEnd() {
    // Only the hide is kept in a handle, so a load that starts within this second can cancel it.
    // The report below has no handle, and the Kill in Show does not reach it.
    pendingHide = CallAfter(hideDelay, &FirstLoadUI::Hide);
    CallAfter(hideDelay, [] { Service().TrackAppLoaded(); });
}

void FirstLoadUI::SetupLocationResource(LocationKey key) {
    // The icons of the load before are still children here and would otherwise mix with the new
    // ones.
    DestroyAllChild(*locationResourceParrent);
    for (const auto& resource : Singleton::GetSingleton<LocationResourceData>().GetSettings(key)) {
        if (!resource.isShowInLoadingScreen) continue;
        auto& icon = locationResourceUIPrefab.InstantiateAs<LocationResourceUIPart>(locationResourceParrent.Get());
        icon.Init(IconOf(resource.resourceType));
    }
}

void FirstLoadUI::UpdateLoadingFillSlider(float value) {
    // OutBack runs a little past its target and then settles back, so the bar briefly shows more
    // than value.
    loadingFillImage->TweenFill(value, barTime).SetEase(Ease::OutBack);
}

void FirstLoadUI::Show(float time) {
    // The screen may still be up from the load before.
    pendingHide.Kill();
    // A fade-out still under way would work on the same alpha as the new fade-in, and an old bar
    // tween would move the fill again after it is set to 0 below.
    content->KillTweens();
    loadingFillImage->KillTweens();
    // This must come before StartRoutine, or it would stop the new hints too. Without it two loops
    // would write to the same text.
    StopAllRoutines();

    loadingFillImage->SetFill(0);
    content->SetInput(false);
    sceneController->CoverChangeWith(content->TweenAlpha(1, time));
    StartRoutine(RotateHints());
}

void FirstLoadUI::Hide() {
    content->TweenAlpha(0, fadeOutTime).OnComplete(this, &FirstLoadUI::OnHidden);
    StopAllRoutines();
}

void FirstLoadUI::OnHidden() {
    content->SetInput(false);
    // The controller hears of this only when the cover is fully gone, about 2 s after the load
    // ended: 1 s of delay and 1 s of fading.
    sceneController->InvokeOnLoadingScreenHide();
}

// Goes round the hints until StopAllRoutines ends it; three hints take 2.25 s a round. With no
// hints it ends at once, since a loop that never reached the co_await would hang the game.
Routine FirstLoadUI::RotateHints() {
    while (!loadingTexts.empty()) {
        for (const std::string& hint : loadingTexts) {
            loadingText->SetText(hint);
            co_await Seconds(hintTime);
        }
    }
}

}  // namespace scrap
