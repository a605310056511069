/*
 * Lets the player call, board and leave a boat by means of two zones and the prompts they raise.
 * The outer zone keeps boatController up to date with the boat that lies here and turns the inner
 * zone on for a player who comes in. The inner zone then offers to board that boat or, if there is
 * none, to call one. The prompts lead back to OnSpawnBoatButtonClick, Mount and Dismount, which
 * hold back the zones through isWork while the state changes.
 */
#include "transport/boat/DockController.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/PlaceMarkers.h"
#include "engine/audio/Audio.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "transport/boat/BoatController.h"

namespace scrap {
namespace {

constexpr float calledBoatScale = 0.01f;
constexpr float growTime = 0.5f;
constexpr float boardPromptDelay = 0.1f;
constexpr float leaveTime = 0.5f;

// Null for a marker of any other kind, so the handlers can tell a boat from the player with one
// test.
BoatController* BoatOf(InteractableObjectMarkerBase& marker) {
    return dynamic_cast<BoatInteractableObjectMarker*>(&marker) ? marker.GetComponent<BoatController>() : nullptr;
}

}  // namespace

REGISTER_TYPE(DockController);

void DockController::Describe(Fields<DockController>& fields) {
    FIELDS(boatController, spawnBoatArea, sitToBoatArea, boatSpawnPosition, dismountPosition, uiPosition);
}

void DockController::Start() {
    boatDataController = Singleton::GetSingleton<BoatDataController>();
    playerController = Singleton::GetSingleton<PlayerController>();
    uIController = Singleton::GetSingleton<UIController>();
    spawnBoatArea->OnObjectAdd.Subscribe(this, &DockController::SpawnBoatArea_OnObjectAdd);
    spawnBoatArea->OnObjectRemove.Subscribe(this, &DockController::SpawnBoatArea_OnObjectRemove);
    sitToBoatArea->OnObjectAdd.Subscribe(this, &DockController::SitToBoatArea_OnObjectAdd);
    sitToBoatArea->OnObjectRemove.Subscribe(this, &DockController::SitToBoatArea_OnObjectRemove);
    playerController->OnDeath.Subscribe(this, &DockController::PlayerController_OnDeath);
    if (!boatController) return;
    // Init registers the boat, which hides it, so it has to be shown again afterwards.
    boatController->Init();
    boatController->GetObject().SetActive(true);
}

void DockController::InteractableAreasControll(bool value) {
    spawnBoatArea->GetObject().SetActive(value);
    sitToBoatArea->GetObject().SetActive(value);
}

// Zones

void DockController::SpawnBoatArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (BoatController* boat = BoatOf(marker)) {
        // Any boat that comes in becomes this dock's boat, not just the one set by content. If the
        // player arrives aboard it, he is offered to leave at once.
        boatController = boat;
        if (boat->IsMounted) ShowLeavePrompt();
    } else if (IsPlayer(marker)) {
        sitToBoatArea->isWork = true;
    }
}

void DockController::SpawnBoatArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (BoatOf(marker)) {
        // With the boat gone, the inner zone offers to call one instead.
        boatController = nullptr;
        uIController->InvokeOnHideBoatDismountUI();
    } else if (IsPlayer(marker)) {
        // A teleport leaves both zones at once, and the inner one may not get to report it.
        if (sitToBoatArea->isWork) SitToBoatArea_OnObjectRemove(marker);
        sitToBoatArea->isWork = false;
    }
}

void DockController::SitToBoatArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // A player who is riding this dock's boat gets no shore prompts, even though he enters the
    // zone with it.
    if (!IsPlayer(marker) || IsBoatMounted()) return;
    if (boatController) {
        ShowBoardPrompt();
    } else {
        uIController->InvokeOnSpawnBoatUIShow(uiPosition, {this, &DockController::OnSpawnBoatButtonClick});
    }
}

void DockController::SitToBoatArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker) && !IsBoatMounted()) HideShorePrompts();
}

void DockController::PlayerController_OnDeath() {
    HideShorePrompts();
    uIController->InvokeOnHideBoatDismountUI();
}

// The prompts' actions

void DockController::OnSpawnBoatButtonClick() {
    // The farthest boat comes, measured from the player. If none is registered, nothing changes
    // and the prompt stays.
    const Ref<BoatController> called = boatDataController->GetBoat(playerController->Position());
    if (!called) return;
    // Set here rather than left to the outer zone, as the board prompt and Mount rely on it a
    // moment later.
    boatController = called;
    Object& boat = called->GetObject();
    boat.SetLocalScale(calledBoatScale);
    boat.SetActive(true);
    boat.SetPosition(boatSpawnPosition->Position());
    boat.SetRotation(boatSpawnPosition->Rotation());
    boat.TweenScale(1, growTime).SetEase(Ease::OutBounce);
    Audio::Play("sounds/splash");

    uIController->InvokeOnSpawnBoatUIHide();
    // Both zones rest for the short delay, after which the board prompt is raised directly instead
    // of by the inner zone.
    SetZonesWorking(false);
    CallAfter(boardPromptDelay, [this] {
        ShowBoardPrompt();
        SetZonesWorking(true);
    });
}

void DockController::Mount() {
    // The zones come on a moment before a newly built boat shows.
    if (!boatController || !boatController->GetObject().IsActive() || IsBoatMounted()) return;
    boatController->OnMountButtonClick();
    // Stays off for the ride. It comes on again when the outer zone notices the player or when
    // Dismount ends.
    sitToBoatArea->isWork = false;
    ShowLeavePrompt();
}

void DockController::Dismount() {
    if (!IsBoatMounted()) return;
    // Cleared before the hop, or the boat's reseating routine would go on pulling the player back
    // to his seat. The rest of the dismount waits until he lands.
    boatController->IsMounted = false;
    SetZonesWorking(false);
    uIController->InvokeOnHideBoatDismountUI();
    const Tween hop = playerController->GetObject().TweenPosition(dismountPosition->Position(), leaveTime);
    // This also runs when BoatController::ThrowOff completes the player's tweens in the middle of
    // the hop.
    hop.OnComplete(this, [this] {
        boatController->OnDismountButtonClick();
        SetZonesWorking(true);
    });
}

bool DockController::IsBoatMounted() const { return boatController && boatController->IsMounted; }

// Changes only isWork. Whether the zones' objects are active is up to InteractableAreasControll.
void DockController::SetZonesWorking(bool value) { spawnBoatArea->isWork = sitToBoatArea->isWork = value; }

void DockController::ShowBoardPrompt() {
    uIController->InvokeOnShowBoatMountUI(uiPosition, {this, &DockController::Mount});
}

void DockController::ShowLeavePrompt() {
    uIController->InvokeOnShowBoatDismountUI(uiPosition, {this, &DockController::Dismount});
}

// Hides both prompts, since which of them is showing depends on whether a boat was here when it
// was raised.
void DockController::HideShorePrompts() {
    uIController->InvokeOnSpawnBoatUIHide();
    uIController->InvokeOnHideBoatMountUI();
}

}  // namespace scrap
