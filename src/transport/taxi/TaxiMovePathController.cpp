/*
 * Carries a taxi ride from one stop to the next, across a location load if need be. Stops register
 * here with an index; MoveToPoint starts a routine that looks through them frame by frame until a
 * later stop turns up or no load is left to wait for. BeginRide raises the riding flag, and
 * EndRide or CutRideShort lowers it, the latter when the player dies or a load from elsewhere
 * starts.
 */
#include "transport/taxi/TaxiMovePathController.h"

#include "engine/audio/Audio.h"
#include "player/character/PlayerController.h"
#include "transport/taxi/TaxiDestanationPointBase.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

constexpr const char* doorSound = "sounds/door";
constexpr const char* engineSound = "sounds/engine";

}  // namespace

REGISTER_TYPE(TaxiMovePathController);

void TaxiMovePathController::Describe(Fields<TaxiMovePathController>& fields) { INSPECT(isRiding); }

void TaxiMovePathController::Start() {
    sceneController = Singleton::GetSingleton<SceneController>();
    playerController = Singleton::GetSingleton<PlayerController>();
    sceneController->OnLocationLoadStartEvent.Subscribe(this,
                                                        &TaxiMovePathController::SceneController_OnLocationLoadStart);
    playerController->OnDeath.Subscribe(this, &TaxiMovePathController::CutRideShort);
}

// The route

void TaxiMovePathController::AddTaxiPoint(TaxiType taxiType, int pointIndex, TaxiDestanationPointBase& point) {
    ClearNullTaxiPathPoint();
    allTaxiPath[taxiType].push_back({point, pointIndex});
    point.OnNewLocationLoad.Subscribe(this, &TaxiMovePathController::Point_OnNewLocationLoad);
    point.OnDestroyed.Subscribe(this, &TaxiMovePathController::Point_OnDestroyed);
}

void TaxiMovePathController::ClearNullTaxiPathPoint() {
    for (auto& [taxiType, route] : allTaxiPath) {
        // Stops whose destruction has begun go too, not just those already gone.
        std::erase_if(route, [](const RoutePoint& entry) { return !entry.point || entry.point->IsBeingDestroyed(); });
    }
}

Ref<TaxiDestanationPointBase> TaxiMovePathController::NextPoint(TaxiType taxiType, int pointIndex) const {
    // Order of registration decides, not the nearest index: with stops registered as 0, 2, 1, a
    // search from 0 gives 2.
    for (const auto& [point, index] : allTaxiPath.At(taxiType)) {
        if (point && index > pointIndex && point->IsOnOpenTile()) return point;
    }
    return {};
}

void TaxiMovePathController::Point_OnDestroyed(TaxiDestanationPointBase& point) {
    point.OnNewLocationLoad.Unsubscribe(this);
    point.OnDestroyed.Unsubscribe(this);
    ClearNullTaxiPathPoint();
}

// The ride

bool TaxiMovePathController::CanBeginRide() const {
    // BeginRide does not repeat this test, so it has to be asked beforehand.
    return !isRiding && !sceneController->IsLoading() && !playerController->IsDying();
}

void TaxiMovePathController::BeginRide(TaxiDestanationPointBase& from) {
    isRiding = true;
    curPoint = from;
    playerController->PlayerAIControll(false);
    playerController->PlayerVisualControll(false);
    Audio::Play(doorSound);
    Audio::Play(engineSound);
}

void TaxiMovePathController::EndRide() {
    isRiding = false;
    Audio::Stop(engineSound);
    Audio::Play(doorSound);
    playerController->PlayerVisualControll(true);
    playerController->PlayerAIControll(true);
}

void TaxiMovePathController::Point_OnNewLocationLoad(LocationKey key) {
    // The flag tells the ride's own load from a foreign one. It is up only during this call, so it
    // covers a start event raised inside LoadLocation.
    isStartingOwnLoad = true;
    sceneController->LoadLocation(key);
    isStartingOwnLoad = false;
    ClearNullTaxiPathPoint();
}

RoutineHandle TaxiMovePathController::MoveToPoint(TaxiType curPointTaxiType, int curPointPathIndex) {
    ClearNullTaxiPathPoint();
    // The handle is kept so that CutRideShort can stop a search before it starts an arrival.
    searchRoutine = StartRoutine(FindNextPoint(curPointTaxiType, curPointPathIndex));
    return searchRoutine;
}

Routine TaxiMovePathController::FindNextPoint(TaxiType taxiType, int pointIndex) {
    // A stop found on one pass plays the arrival on the next, if it is still there; otherwise the search goes on.
    Ref<TaxiDestanationPointBase> next;
    while (!next || next->IsBeingDestroyed()) {
        next = NextPoint(taxiType, pointIndex);
        // With no stop found and no load running, none is expected any more. The player is moved
        // to a spawn point while still hidden, and only then shown by EndRide.
        if (!next && !sceneController->IsLoading()) {
            playerController->TeleportPlayer(sceneController->GetClosestPlayerSpawnPoint(playerController->Position()));
            if (curPoint) curPoint->CancelRide();
            EndRide();
            co_return;
        }
        co_await NextFrame();
    }
    // Set before the arrival starts, so that a cut from now on cancels this stop and not the one
    // departed from.
    curPoint = next;
    next->MoveToPoint();
}

void TaxiMovePathController::SceneController_OnLocationLoadStart() {
    if (!isStartingOwnLoad) CutRideShort();
}

void TaxiMovePathController::CutRideShort() {
    // Lowers the flag at once, so a load that follows a death finds no ride to cut a second time.
    if (!std::exchange(isRiding, false)) return;
    Audio::Stop(engineSound);
    searchRoutine.Stop();
    if (curPoint) curPoint->CancelRide();
    playerController->PlayerVisualControll(true);
}

}  // namespace scrap
