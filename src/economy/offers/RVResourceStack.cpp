/*
 * Offers a pile of one resource to a player who comes near, and hands it over once after a
 * rewarded advertisement. The range zone shows the label over the pile, the close zone opens the
 * buying panel through the hub, and each entry starts a routine that ends the visit if the player
 * is found outside. A successful result closes the panel, saves the pile as taken, credits the
 * inventory and plays the flight. A pile that was taken earlier is switched off at the start.
 */
#include "economy/offers/RVResourceStack.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/offers/RVResourceStackUI.h"
#include "economy/transfer/MoveResourceController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/OzrikApp.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Singleton.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "world/buildup/AnimationBuilderPart.h"
#include "world/buildup/BuilderPartKinds.h"
#include "world/camera/CameraController.h"

namespace scrap {

REGISTER_TYPE(RVResourceStack);

namespace {

constexpr float presenceCheckPeriod = 1;
constexpr int resourcesPerFlight = 10;
constexpr int fewestFlights = 5;
constexpr int mostFlights = 30;
constexpr float vanishTime = 0.5f;
const Vector3 flightOffset{0, 1, 0};
const Vector3 arcLift{0, 3, 0};

}  // namespace

void RVResourceStack::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isRVShowed); }

void RVResourceStack::Describe(Fields<RVResourceStack>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(resourceStackUniqueKey, resourceStackType, getResource, modelParrent, decorationBuilder,
           closeInteractableArea, rangeInteractableArea, worldResourceUI, buyUIPosition);
    INSPECT(resourceCount);
    ACTIONS(TestNoInternet);
}

void RVResourceStack::Start() {
    player = Singleton::GetSingleton<PlayerController>();
    rVResourceStackData = Singleton::GetSingleton<RVResourceStackData>();
    analyticsController = Singleton::GetSingleton<AnalyticsController>();
    worldResourceUI->Hide();
    Load();
    // Returns before the subscriptions, so a pile that was taken never reacts to its zones.
    if (saveData.isRVShowed) return GetObject().SetActive(false);

    closeInteractableArea->OnObjectAdd.Subscribe(this, &RVResourceStack::CloseInteractableArea_OnObjectAdd);
    closeInteractableArea->OnObjectRemove.Subscribe(this, &RVResourceStack::CloseInteractableArea_OnObjectRemove);
    rangeInteractableArea->OnObjectAdd.Subscribe(this, &RVResourceStack::RangeInteractableArea_OnObjectAdd);
    rangeInteractableArea->OnObjectRemove.Subscribe(this, &RVResourceStack::RangeInteractableArea_OnObjectRemove);
    // The amount is not part of the save: a pile not yet taken follows the configuration of the
    // current start.
    resourceCount = rVResourceStackData->GetResourceCount(resourceStackType);
    SetupModel();
    worldResourceUI->Init(IconOf(getResource), resourceCount);
}

// Without this the hub would keep showing an offer whose pile is gone.
void RVResourceStack::OnDestroy() {
    // A zone that goes with its location reports no exit.
    if (isPanelShown && !Scenes::IsShuttingDown()) PlayerExitFromCloseArea();
}

void RVResourceStack::Load() { SaveLoadSystem::LoadInto(uniqueIdentificator, saveData); }

void RVResourceStack::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

// A resource without a model leaves the place bare, but the offer still works. The pieces of the
// pile are handed to the decoration builder, which moves them with the rest.
void RVResourceStack::SetupModel() {
    const Prefab pile = rVResourceStackData->GetResourceModel(getResource);
    if (!pile) return;
    for (const auto& piece : pile.Instantiate(modelParrent.Get()).GetComponentsInChildren<AnimationBuilderPart>()) {
        decorationBuilder->AddMoveRenderers(*piece);
    }
}

void RVResourceStack::CloseInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) PlayerEnterInCloseArea();
}

void RVResourceStack::CloseInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) PlayerExitFromCloseArea();
}

void RVResourceStack::RangeInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) PlayerEnterInRangeArea();
}

void RVResourceStack::RangeInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) PlayerExitFromRangeArea();
}

void RVResourceStack::PlayerEnterInCloseArea() {
    // A second entry without an exit in between would otherwise leave two watches running.
    checkIsPlayerInCloseAreaRoutine.Stop();
    checkIsPlayerInCloseAreaRoutine =
        CheckIsPlayerInArea(closeInteractableArea, {this, &RVResourceStack::PlayerExitFromCloseArea});
    // Tells OnDestroy that there is a panel to close.
    isPanelShown = true;
    UIController::Instance->InvokeOnRVResourceStackAreaEnter(player, IconOf(getResource), resourceCount, buyUIPosition,
                                                             {this, &RVResourceStack::OnBuyButtonClick});
    // Every entry counts as a shown offer, also when the same player comes back.
    analyticsController->OnRewardedOfferShow(Placement(), "");
}

// Reached from the zone, the watch, the reward and OnDestroy, so it can run more than once for one
// visit.
void RVResourceStack::PlayerExitFromCloseArea() {
    checkIsPlayerInCloseAreaRoutine.Stop();
    isPanelShown = false;
    UIController::Instance->InvokeOnRVResourceStackAreaExit();
}

void RVResourceStack::PlayerEnterInRangeArea() {
    checkIsPlayerInRangeAreaRoutine.Stop();
    checkIsPlayerInRangeAreaRoutine =
        CheckIsPlayerInArea(rangeInteractableArea, {this, &RVResourceStack::PlayerExitFromRangeArea});
    worldResourceUI->Show();
}

void RVResourceStack::PlayerExitFromRangeArea() {
    checkIsPlayerInRangeAreaRoutine.Stop();
    worldResourceUI->Hide();
}

RoutineHandle RVResourceStack::CheckIsPlayerInArea(Ref<InteractableAreaHelper> area, Action onPlayerNotInArea) {
    return StartRoutine(WatchPresence(area, std::move(onPlayerNotInArea)));
}

// Goes by the player's position and not by zone events. The first check comes one second after the
// entry, and an absence is noticed within about a second. It reports once and then ends.
Routine RVResourceStack::WatchPresence(Ref<InteractableAreaHelper> area, Action onPlayerNotInArea) {
    co_await Seconds(presenceCheckPeriod);
    while (area->IsPointInArea(player->Position())) co_await Seconds(presenceCheckPeriod);
    onPlayerNotInArea();
}

// Chosen by the resource and not by the level, so piles of the same resource share one placement.
// Each resource used for a pile needs an entry.
const std::string& RVResourceStack::Placement() const { return OzrikApp::resourceStackKeys().At(getResource); }

void RVResourceStack::OnBuyButtonClick() {
    // False means that nothing could be shown, and the player gets the note at the pile. Otherwise
    // the outcome arrives later in OnRVEnd.
    if (!ADSController::TryShowRewarded(Placement(), {this, &RVResourceStack::OnRVEnd})) ShowNoConnection();
}

void RVResourceStack::ShowNoConnection() const {
    const Camera& camera = Singleton::GetSingleton<CameraController>().MainCamera();
    // The pop-up takes a screen position, so the anchor in the world is projected through the main
    // camera.
    UIController::Instance->InvokeOnShowNoInternetUIPopUp(
        Vector2(camera.WorldToScreenPoint(buyUIPosition->Position())));
}

void RVResourceStack::OnRVEnd(bool value) {
    // A false result leaves the pile on offer. The second test stops a repeated result from
    // crediting the pile again.
    if (!value || saveData.isRVShowed) return;
    analyticsController->ResourceStackRVCollected(resourceStackUniqueKey);
    PlayerExitFromCloseArea();
    // Recorded before the resource is credited, so neither another result nor the next start can
    // give the pile a second time.
    saveData.isRVShowed = true;
    Save();
    BuyAnimation();
}

void RVResourceStack::BuyAnimation() {
    // The object stays active until the flight and the shrinking are over, so the zones are turned
    // off first.
    closeInteractableArea->isWork = false;
    rangeInteractableArea->isWork = false;
    worldResourceUI->Hide();
    StartRoutine(FlyToPlayerAndVanish());
    // The whole amount is credited at once; the flying pieces are only for show.
    player->inventoryDataHolder->AddResource(getResource, resourceCount);
    Audio::Play("sounds/coin");
}

Routine RVResourceStack::FlyToPlayerAndVanish() {
    // One flight for each full ten units, within limits: 30 units give 5 flights instead of 3, 120
    // give 12, and 1000 give 30.
    const int flights = std::clamp(resourceCount / resourcesPerFlight, fewestFlights, mostFlights);
    for (int i = 0; i < flights; ++i) {
        Singleton::GetSingleton<MoveResourceController>().MoveOneResourceAnimation(
            getResource, GetObject(), player->GetObject(), flightOffset, flightOffset, arcLift);
        // One flight starts per frame, so that the pieces follow each other in a stream.
        co_await NextFrame();
    }
    const Tween shrink = GetObject().TweenScale(0, vanishTime).SetEase(Ease::InBack);
    // The pile must stay active until it has shrunk, or the end of the animation would not be
    // seen.
    co_await shrink;
    GetObject().SetActive(false);
}

}  // namespace scrap
