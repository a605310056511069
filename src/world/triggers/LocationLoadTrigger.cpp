/*
 * Turns the player's stay in a zone into a journey. Entering starts FillAndTravel, which fills the
 * bar and then starts Travel, and leaving stops the first but not the second. Travel loads the
 * location, waits briefly and places the player where the arrival function says. The base triggers
 * change only the target, the label and that arrival, and they share playerOutBasePosition: the
 * entrance writes it and the exit reads it.
 */
#include "world/triggers/LocationLoadTrigger.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/registry/Coroutines.h"
#include "player/character/PlayerController.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationData.h"

namespace scrap {

namespace {

constexpr float fillTime = 2;
constexpr float drainTime = 0.5f;
constexpr float placementDelay = 0.1f;

SceneController& Loader() { return Singleton::GetSingleton<SceneController>(); }
PlayerController& Player() { return Singleton::GetSingleton<PlayerController>(); }

}  // namespace

REGISTER_TYPE(LocationLoadTrigger);
REGISTER_TYPE(EnterBaseTrigger);
REGISTER_TYPE(ExitBaseTrigger);

void LocationLoadTrigger::Describe(Fields<LocationLoadTrigger>& fields) {
    FIELDS(interactableArea, loadLocationKey, fillImage, locationName);
}

void LocationLoadTrigger::Start() {
    locationData = Singleton::GetSingleton<LocationData>().GetLocationSettings(loadLocationKey);
    SetupLocationName();
    fillImage->SetFill(0);
    interactableArea->OnObjectAdd.Subscribe(this, &LocationLoadTrigger::InteractableArea_OnObjectAdd);
    interactableArea->OnObjectRemove.Subscribe(this, &LocationLoadTrigger::InteractableArea_OnObjectRemove);
    // This also fires for the trigger's own load. It then stops only the waiting FillAndTravel, as
    // the journey runs under a handle of its own.
    Loader().OnLocationLoadStartEvent.Subscribe(this, &LocationLoadTrigger::StopWaitAndLoad);
}

void LocationLoadTrigger::SetupLocationName() { locationName->SetText(locationData.locationName); }

void LocationLoadTrigger::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) WaitAndLoad();
}

void LocationLoadTrigger::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) StopWaitAndLoad();
}

RoutineHandle LocationLoadTrigger::WaitAndLoad() {
    // Entering again starts the wait afresh, so two waits of one trigger never run side by side.
    Coroutines::StopRoutine(waitAndLoadRoutine);
    waitAndLoadRoutine = Coroutines::StartRoutine(FillAndTravel());
    return waitAndLoadRoutine;
}

void LocationLoadTrigger::StopWaitAndLoad() {
    Coroutines::StopRoutine(waitAndLoadRoutine);
    fillImage->KillTweens();
    fillImage->TweenFill(0, drainTime);
}

Routine LocationLoadTrigger::FillAndTravel() {
    // A drain from an earlier exit may still be pulling the bar towards 0.
    fillImage->KillTweens();
    const Tween filling = fillImage->TweenFill(1, fillTime);
    co_await filling;
    // The journey is a routine of its own, since this one ends with the trigger's location.
    const RoutineHandle journey = Coroutines::StartRoutine(Travel(loadLocationKey, GetArrival()));
    co_await journey;
}

// Static, with its arguments taken by value, so it needs nothing from the trigger once the load
// has removed it.
Routine LocationLoadTrigger::Travel(LocationKey key, Arrival arrival) {
    const RoutineHandle load = Loader().LoadLocation(key);
    co_await load;
    co_await RealSeconds(placementDelay);
    TeleportPlayer(arrival());
}

Vector3 LocationLoadTrigger::GetNewPlayerPosition() {
    // Called after the load, so the search runs among the new location's spawn points. The player
    // is put one unit higher: a point at (4, 0, 7) gives (4, 1, 7).
    return Loader().GetClosestPlayerSpawnPoint(Player().Position()) + Axis::up;
}

void LocationLoadTrigger::TeleportPlayer(Vector3 position) { Player().TeleportPlayer(position); }

void EnterBaseTrigger::Describe(Fields<EnterBaseTrigger>& fields) {
    fields.Base<LocationLoadTrigger>();
    FIELDS(spawnPoint);
}

RoutineHandle EnterBaseTrigger::WaitAndLoad() {
    // Noted on entering the zone, before the bar fills, because the spawn point belongs to the
    // location being left. Stepping out again leaves the noted position in place.
    Player().data.playerOutBasePosition = spawnPoint->Position();
    return LocationLoadTrigger::WaitAndLoad();
}

void ExitBaseTrigger::Start() {
    LocationLoadTrigger::Start();
    // FillAndTravel reads the key only when the bar is full, so replacing it after the base Start
    // still changes the target.
    loadLocationKey = Loader().GetOutBaseLocation();
}

Vector3 ExitBaseTrigger::GetNewPlayerPosition() { return Player().data.playerOutBasePosition + Axis::up; }

}  // namespace scrap
