#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "world/LocationKey.h"

namespace scrap {

class BoatController;
class Button;
class CameraController;
class MapController;
class MapObjectController;
class SceneController;
class Text;
class UIController;

/// The button that opens the world map, and the map's owner. It also counts down to the loss of an attacked region.
class OpenMapButton : public Component {
public:
    static void Describe(Fields<OpenMapButton>& fields);

    /// Opens the map shortly, if it is enabled, but not over a level-up choice or during a load.
    void OnOpenMapButtonClick();
    RoutineHandle ShowMap();
    void HideMap();

    /// Shows or hides the button.
    void EnterLocation(LocationKey location);
    void UseBoat(bool isMount, Ref<BoatController> boat);

    /// `onTimeUp` runs unless the defence starts in time. A later attack takes the place of an earlier one.
    void AttackRegion(LocationKey location, Action onTimeUp);
    Routine Timer();
    void RegionLosed();
    void HideAttackContent();
    void StopBgAttackBg() { HideAttackContent(); }

    scrap::MapController& MapController();
    MapObjectController& MapObject() const { return *mapObject; }

private:
    void Start() override;

    Routine OpenWhenFree();
    Routine Opening();
    void ScaleAttackSigns(float scale, Ease ease);

    Ref<Button> openMapButton;
    Vector3 mapObjectSpawnOffset{0};
    Prefab mapObjectPrefab;
    Ref<Text> timerText;
    Ref<Object> attackRegionContent;
    Ref<Object> dot;

    Ref<UIController> uIController;
    Ref<CameraController> cameraController;
    Ref<SceneController> sceneController;
    Ref<scrap::MapController> mapController;
    bool mapInited = false;
    Action catchedCallback;
    RoutineHandle timerRoutine;
    RoutineHandle openingRoutine;
    bool modifiersShowed = false;
    bool loadingScreenUp = false;
    Ref<MapObjectController> mapObject;
};

}  // namespace scrap
