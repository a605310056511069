#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class BoatController;
class BoatDataController;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class PlayerController;
class UIController;

/// Where the player calls, boards and leaves a boat.
class DockController : public Component {
public:
    static void Describe(Fields<DockController>& fields);

    /// Switches the objects of both zones.
    void InteractableAreasControll(bool value);
    /// Where the player steps ashore.
    const Object& DismountPosition() const { return *dismountPosition; }

private:
    void Start() override;

    void SpawnBoatArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void SpawnBoatArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void SitToBoatArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void SitToBoatArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void PlayerController_OnDeath();

    void OnSpawnBoatButtonClick();
    void Mount();
    void Dismount();

    bool IsBoatMounted() const;
    void SetZonesWorking(bool value);
    void ShowBoardPrompt();
    void ShowLeavePrompt();
    void HideShorePrompts();

    /// The boat that lies here, if any. The one that content sets has its home here.
    Ref<BoatController> boatController;
    /// The outer zone: the dock and its waters.
    Ref<InteractableAreaHelper> spawnBoatArea;
    /// The inner zone, where the player is offered the boat.
    Ref<InteractableAreaHelper> sitToBoatArea;
    Ref<Object> boatSpawnPosition;
    Ref<Object> dismountPosition;
    Ref<Object> uiPosition;
    Ref<BoatDataController> boatDataController;
    Ref<PlayerController> playerController;
    Ref<UIController> uIController;
};

}  // namespace scrap
