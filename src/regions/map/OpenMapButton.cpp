/*
 * Opens and closes the world map that hangs from the camera, and runs the countdown of a region
 * attack. Requests come from the button or from UIController events, wait in OpenWhenFree until
 * nothing stands in the way, and then reach ShowMap, which keeps the one opening routine; HideMap
 * cancels that routine and parks the map far off. AttackRegion stores the callback for a lost
 * defence, which Timer reaches through RegionLosed unless HideAttackContent stops it first.
 */
#include "regions/map/OpenMapButton.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/OzrikApp.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "regions/map/MapController.h"
#include "regions/map/MapObjectController.h"
#include "regions/region/RegionController.h"
#include "regions/region/RegionDataController.h"
#include "transport/boat/BoatController.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

const Vector3 firstHidingPlace{1000, 0, 0};
const Vector3 hidingPlace{0, -999, 0};
constexpr float requestDelay = 0.1f;
constexpr int worldGoesAfterMs = 500;
/// The last seconds of a defence tick aloud.
constexpr int tickingSeconds = 5;
constexpr float slideLength = 1;
constexpr float slideTime = 1;
constexpr float openDepth = 0.7f;
constexpr float dropLength = 2;
constexpr float dropTime = 0.4f;

constexpr int secondsToDefend = 300;
constexpr int secondsPerMinute = 60;
constexpr float attackSignTime = 0.5f;

bool IsMapEnabled() { return OzrikApp::GameConfig().IsMapEnabled != 0; }

// In Loc_3_Suburbs the map is offered only after the first defender has fallen, and not while no
// region is current.
bool OffersMap(LocationKey location) {
    if (location == LocationKey::Loc_3_Suburbs) {
        const Ref<RegionController> region = Singleton::GetSingleton<RegionDataController>().CurrentRegion();
        return region && !region->KilledRegionDefence().empty();
    }
    return location == LocationKey::Loc_4_Beach || location == LocationKey::Loc_5_ChinaTown;
}

}  // namespace

REGISTER_TYPE(OpenMapButton);

void OpenMapButton::Describe(Fields<OpenMapButton>& fields) {
    FIELDS(openMapButton, mapObjectSpawnOffset, mapObjectPrefab, timerText, attackRegionContent, dot);
}

void OpenMapButton::Start() {
    uIController = Singleton::GetSingleton<UIController>();
    cameraController = Singleton::GetSingleton<CameraController>();
    sceneController = Singleton::GetSingleton<SceneController>();

    openMapButton->OnClick.Subscribe(this, &OpenMapButton::OnOpenMapButtonClick);
    uIController->OnShowMap.Subscribe(this, &OpenMapButton::OnOpenMapButtonClick);
    uIController->OnAttackRegionLose.Subscribe(this, &OpenMapButton::OnOpenMapButtonClick);
    uIController->OnEnterLocation.Subscribe(this, &OpenMapButton::EnterLocation);
    uIController->OnAttackRegion.Subscribe(this, &OpenMapButton::AttackRegion);
    uIController->OnStopRegionAttackBG.Subscribe(this, &OpenMapButton::StopBgAttackBg);
    uIController->OnModifiersUIShow.Subscribe(this, [this] { modifiersShowed = true; });
    uIController->OnModifiersUIHide.Subscribe(this, [this] { modifiersShowed = false; });
    BoatController::OnBoatUse().Subscribe(this, &OpenMapButton::UseBoat);
    // Tracked apart from IsLoading, since the loading screen may outlast the load itself.
    sceneController->OnLocationLoadStartEvent.Subscribe(this, [this](LocationKey) { loadingScreenUp = true; });
    sceneController->OnLoadingScreenHide.Subscribe(this, [this](LocationKey) { loadingScreenUp = false; });

    // Hidden until EnterLocation decides; with the map disabled, EnterLocation leaves it hidden.
    openMapButton->GetObject().SetActive(false);
    attackRegionContent->SetLocalScale(0);
    dot->SetLocalScale(0);
    mapObject = mapObjectPrefab.InstantiateAs<MapObjectController>(&cameraController->MainCamera().GetObject());
    mapObject->GetObject().SetPosition(firstHidingPlace);
    // Behind the first loading screen.
    mapObject->Prepare();
}

MapController& OpenMapButton::MapController() {
    if (!mapController) mapController = Singleton::GetSingleton<scrap::MapController>();
    return *mapController;
}

void OpenMapButton::OnOpenMapButtonClick() {
    if (IsMapEnabled()) StartRoutine(OpenWhenFree());
}

Routine OpenMapButton::OpenWhenFree() {
    co_await Seconds(requestDelay);
    if (sceneController->IsLoading() || loadingScreenUp) {
        // The end of a load gives the player control, which must not happen behind the map; and the map comes only
        // once the loading screen has gone.
        const Ref<PlayerController> player = Singleton::GetSingleton<PlayerController>();
        while (sceneController->IsLoading() || loadingScreenUp || !player->HasControl()) co_await NextFrame();
    }
    while (modifiersShowed) co_await NextFrame();
    // Reached only after the level-up choice has closed. A request made outside a load skips the
    // check for player control.
    ShowMap();
}

RoutineHandle OpenMapButton::ShowMap() {
    uIController->InvokeOnOpenMapButtonClick();
    // Several requests can be waiting, for each click starts its own routine; stopping the earlier
    // opening leaves one slide running.
    openingRoutine.Stop();
    openingRoutine = StartRoutine(Opening());
    return openingRoutine;
}

Routine OpenMapButton::Opening() {
    if (!std::exchange(mapInited, true)) mapObject->FirstInit();
    const Ref<Object> map = mapObject->GetObject();
    map->KillTweens();
    // Starts one unit beyond the offset: an offset of 2 gives depth 3, from which the map slides
    // to 0.7.
    map->SetLocalPosition({0, 0, mapObjectSpawnOffset.z + slideLength});
    co_await NextFrame();
    mapObject->Open();
    MapController().ShowMap();
    cameraController->OpenMap(true, worldGoesAfterMs);
    const Tween slide = map->TweenLocalPosition({0, 0, openDepth}, slideTime);
    co_await slide;
}

void OpenMapButton::HideMap() {
    // Without this, an opening still in its first frame would go on to start its slide during the
    // drop.
    openingRoutine.Stop();
    mapObject->StopOpening();
    Object& map = mapObject->GetObject();
    map.KillTweens();
    // The drop counts from the present height. Parking and hiding wait for its end, so that the
    // map is seen leaving.
    map.TweenLocalY(map.LocalPosition().y - dropLength, dropTime).SetEase(Ease::InBack).OnComplete(this, [this] {
        mapObject->GetObject().SetPosition(hidingPlace);
        mapObject->Hide();
    });
    mapObject->FadeAway(dropTime);
    MapController().HideMap(dropTime);
    // Kills made since the location was entered may have changed what OffersMap answers.
    EnterLocation(sceneController->curLocationKey);
}

void OpenMapButton::EnterLocation(LocationKey location) {
    if (IsMapEnabled()) openMapButton->GetObject().SetActive(OffersMap(location));
}

void OpenMapButton::UseBoat(bool isMount, Ref<BoatController>) {
    // Scale, not the active flag, hides the button here, so getting off the boat cannot reveal one
    // that EnterLocation switched off.
    openMapButton->GetObject().SetLocalScale(isMount ? 0 : 1);
}

void OpenMapButton::AttackRegion(LocationKey, Action onTimeUp) {
    catchedCallback = std::move(onTimeUp);
    uIController->InvokeOnShowMap();
    // Only one countdown may run. The earlier timer stops here, and its callback has already been
    // overwritten, so that one no longer fires.
    timerRoutine.Stop();
    timerRoutine = StartRoutine(Timer());
    ScaleAttackSigns(1, Ease::InOutSine);
}

Routine OpenMapButton::Timer() {
    // Counts from 300 (05:00) down to 1 (00:01). Ticks sound from 5 to 1, and the loss follows one
    // second after the last text.
    for (int left = secondsToDefend; left > 0; --left) {
        timerText->SetText(Format("{0:00}:{1:00}", left / secondsPerMinute, left % secondsPerMinute));
        if (left <= tickingSeconds) Audio::Play("sounds/tick");
        co_await Seconds(1);
    }
    RegionLosed();
}

void OpenMapButton::RegionLosed() {
    catchedCallback();
    HideAttackContent();
}

void OpenMapButton::HideAttackContent() {
    // Once the timer is stopped, catchedCallback is still stored but no longer reached from Timer.
    timerRoutine.Stop();
    ScaleAttackSigns(0, Ease::InSine);
}

void OpenMapButton::ScaleAttackSigns(float scale, Ease ease) {
    dot->TweenScale(scale, attackSignTime).SetEase(ease);
    attackRegionContent->TweenScale(scale, attackSignTime).SetEase(ease);
}

}  // namespace scrap
